'use strict';
// The linkage check of an account transfer, answered by the game without a running server.
const test = require('node:test');
const assert = require('node:assert');
const { Game } = require('../lib/game');

const check = (game, request) => game.route({ method: 'POST' }, new URL('http://x/api/users/check_linkage.json'),
  request, 'http://x');

test('the portal account and the social user of the scenario\'s player are linked to it; others to nobody', () => {
  const game = new Game();
  const portal = check(game, { provider: '1', login_key: '', email: 'tester@example.com', password: 'tester-pass' });
  assert.deepStrictEqual(portal, { is_link: true, os_type: 2, player_id: '123456789', portal_token: 'portal-token-1' });
  for (const provider of ['2', '3']) {
    assert.deepStrictEqual(check(game, { provider, login_key: '4242', email: '', password: '' }),
      { is_link: true, os_type: 2, player_id: '123456789', portal_token: '' }, provider);
  }
  const nobody = { is_link: false, os_type: 0, player_id: '', portal_token: '' };
  for (const request of [
    { provider: '1', email: 'tester@example.com', password: 'wrong' },
    { provider: '1', email: 'someone@example.com', password: 'tester-pass' },
    { provider: '2', login_key: '4243' },
    { provider: '3', login_key: '' },
    { provider: '0', login_key: '4242' },
  ]) assert.deepStrictEqual(check(game, request), nobody, JSON.stringify(request));
});
