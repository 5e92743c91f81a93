'use strict';
// Writes the seed corpus of the fuzz targets from the stand-in server's own replies and
// the sample data. Run from the repository root:
//   VORANTH2_CDATA_KEY_OFFSET=.. VORANTH2_CDATA_IV_OFFSET=.. node tests/fuzz/make-seeds.js
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { encipheredBody } = require('../../testserver/lib/game.js');

const root = path.join(__dirname, 'corpus');
function write(target, name, bytes) {
  fs.mkdirSync(path.join(root, target), { recursive: true });
  fs.writeFileSync(path.join(root, target, name), bytes);
}
const short = (s) => { const b = Buffer.from(s, 'utf8').subarray(0, 255); return Buffer.concat([Buffer.from([b.length]), b]); };
const envelope = (status, body, message) => JSON.stringify({ response: { head: { status, message: message || '' }, body } });

// envelope: [request kind][reply mode][cookie count] cookies... body
const replies = {
  ok: [0, envelope(0, { items: [{ id: 1, count: 2 }] })],
  player_error: [0, envelope(1, {}, 'エラー')],
  maintenance: [0, envelope(102, {}, 'メンテナンス中')],
  invalid_client: [0, envelope(101, {})],
  enciphered: [0, envelope(0, encipheredBody('1.0.0', { uuid: 'u' }, 'ok'))],
  not_gzip: [0, envelope(0, encipheredBody('1.0.0', { uuid: 'u' }, 'not-gzip'))],
  no_body: [0, JSON.stringify({ response: { head: { status: 0, message: '' } } })],
  not_json: [0, '<html>busy</html>'],
  unauthorized: [4, envelope(0, {})],
};
for (const [name, [mode, body]] of Object.entries(replies)) {
  const cookies = [short('_session=s1; path=/; HttpOnly'), short('a="x;y"; Secure')];
  write('envelope', name, Buffer.concat([Buffer.from([name.length & 1, mode, cookies.length]), ...cookies, Buffer.from(body)]));
}

// cdata: [mode][declared length u32] payload
const json = Buffer.from(JSON.stringify({ player: { id: 7, name: 'テスト' } }));
const u32 = (n) => { const b = Buffer.alloc(4); b.writeUInt32BE(n >>> 0); return b; };
write('cdata', 'enciphered_true_length', Buffer.concat([Buffer.from([7]), u32(json.length), json]));
write('cdata', 'enciphered_not_compressed', Buffer.concat([Buffer.from([5]), u32(json.length), json]));
write('cdata', 'wrong_length', Buffer.concat([Buffer.from([3]), u32(3), json]));
const raw = encipheredBody('1.0.0', { a: 1 }, 'ok');
write('cdata', 'raw_text', Buffer.concat([Buffer.from([2]), u32(raw.length), Buffer.from(raw.cdata)]));

// cookies: repeated [pick] cookies...
write('cookies', 'session', Buffer.concat([Buffer.from([1]), short('_session=s1; path=/; HttpOnly'),
  short('b=2; Max-Age=0'), Buffer.from([4]), short('c="q;r"; Secure; Expires=Wed, 21 Oct 2015 07:28:00 GMT')]));

// saved_records: [record (high bit: encipher first)] text
const records = [
  '{"bgmVolume":1.0,"chatSetting":false,"volumes":{"master":1.0,"bgm":0.5}}',
  '{"uuid":"00000000-0000-0000-0000-000000000001"}',
  '{"portalToken":"p","twitterToken":"t","lineToken":"l"}',
  '{"IsFast":true}',
  '{"sortType":3,"ascending":false}',
  '{"isDebug":true,"date":"01/02/2024 03:04:05"}',
  '{"player_id":7}',
];
records.forEach((text, i) => {
  write('saved_records', `plain_${i}`, Buffer.concat([Buffer.from([0x80 | i]), Buffer.from(text)]));
});
write('saved_records', 'not_base64', Buffer.concat([Buffer.from([0]), Buffer.from('@@@')]));

// master_data: the sample set and two broken forms
const masters = fs.readFileSync(path.join(__dirname, '../../testserver/data/masters.json'));
write('master_data', 'sample', masters);
write('master_data', 'truncated', masters.subarray(0, Math.floor(masters.length / 3)));
write('master_data', 'game_info_only', Buffer.from('{"game_info": {}}'));
