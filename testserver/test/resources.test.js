'use strict';
// Answers decided by the resources themselves, without a running server.
const test = require('node:test');
const assert = require('node:assert');
const { Resources } = require('../lib/resources');

test('the bookmark of a unit flips on each change and the answer carries the stored flag', () => {
  const r = new Resources();
  const before = r.unit(5).bookmark_flg;
  assert.deepStrictEqual(r.unitAction(5, 'change_unit_bookmark', {}), { bookmark_flg: !before });
  assert.strictEqual(r.unit(5).bookmark_flg, !before);
  assert.deepStrictEqual(r.unitAction(5, 'change_unit_bookmark', {}), { bookmark_flg: before });
  assert.strictEqual(r.unit(9).bookmark_flg, false, 'other units keep theirs');
});
