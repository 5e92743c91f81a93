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

// battle_socket, field_socket, push: [mode] frames separated by 0xFF
const frames = (list) => Buffer.concat([Buffer.from([0]), ...list.map((f, i) =>
  Buffer.concat([i ? Buffer.from([0xff]) : Buffer.alloc(0), Buffer.from(typeof f === 'string' ? f : JSON.stringify(f))]))]);
const msg = (type, info, time) => ({ data: { info_type: type, info }, time: time || 1700000000000 });
const enciphered = (m) => encipheredBody('1.0.0', m, 'ok');
write('battle_socket', 'sync_and_info', frames([
  msg('sync_all', { player_infos: [{ player_id: 2, units: [] }] }),
  msg('battle_info', { speed2x: true, pause: false, pause_type: 0, remain_sec: 170 }),
  msg('action', { active_battle_index: 0, target_battle_index: 1, effect_infos: [{ value: -100 }] }),
  msg('battle_result', { won: true, timeup: false, surrender: false }),
  msg('battle_finished', {}),
]));
write('battle_socket', 'enciphered', frames([enciphered(msg('mode', { mode: 3 })), msg('stamp', { player_id: 2, stamp_name: 'st_1' })]));
write('battle_socket', 'odd', frames(['{"data":{}}', '{"data":{"info_type":"dance"}}', 'not json', msg('log', { text: 'x' })]));
write('field_socket', 'join_and_sync', frames([
  msg('joined', {}), msg('sync_info', {}),
  msg('sync', { players: [{ player_id: 2, pos_x: 1, pos_y: 0, pos_z: 1, direction: 90, motion: 0 },
    { player_id: 3, pos_x: 2, pos_y: 0, pos_z: 2, direction: 0, motion: 22 }] }),
  msg('sync', { players: [{ player_id: 2, pos_x: 1, pos_y: 0, pos_z: 1 }] }),
  msg('cheered', { player_id: 3 }), msg('leaved', {}),
]));
write('field_socket', 'enciphered', frames([enciphered(msg('joined', {})), '\x01close']));
const handshake = [{ channel: '/meta/handshake', successful: true, version: '1.0', clientId: 'c1',
  supportedConnectionTypes: ['websocket'], advice: { reconnect: 'retry', interval: 0, timeout: 30000 }, id: '1' }];
write('push', 'handshake_subscribe_deliver', frames([
  handshake,
  [{ channel: '/meta/subscribe', successful: true, clientId: 'c1', subscription: '/player/7', id: '2' }],
  [{ channel: '/meta/subscribe', successful: true, clientId: 'c1', subscription: '/system', id: '3' }],
  [{ channel: '/meta/subscribe', successful: true, clientId: 'c1', subscription: '/matching/list', id: '4' }],
  [{ channel: '/meta/connect', successful: true, clientId: 'c1', id: '5', advice: { reconnect: 'retry', interval: 0, timeout: 30000 } }],
  [{ channel: '/player/7', data: { command_type: 'update_notice_icons', info: { present_box_exist_flg: true } } }],
  [{ channel: '/player/7', data: { command_type: 'personal_chat_message', info: { id: 1, player_id: 3, message: 'やあ' } } }],
  [{ channel: '/system', data: { command_type: 'update_home_banner', info: {} } }],
  [{ channel: '/matching/list', data: { command_type: 'update', info: { id: 9, quest_id: 101, recruit_flg: true } } }],
]));
write('push', 'rehandshake_advice', frames([
  handshake,
  [{ channel: '/meta/connect', successful: false, error: '401::No client', advice: { reconnect: 'handshake', interval: 0 }, id: '2' }],
  handshake, '[]', '\x01close',
]));

// master_reply: the master-data reply's text. The fuzz build indexes it in windows of a
// kilobyte, so each of these spans several.
const sample = JSON.parse(masters);
const fewRows = Object.fromEntries(Object.entries(sample).map(([k, v]) => [k, Array.isArray(v) ? v.slice(0, 2) : v]));
write('master_reply', 'sample', masters);
write('master_reply', 'sample_compact', JSON.stringify(sample));
write('master_reply', 'few_rows', JSON.stringify(fewRows));
write('master_reply', 'few_rows_spaced', JSON.stringify(fewRows, null, 1));
const longText = '刀,}],"\\",]}'.repeat(200);
write('master_reply', 'long_strings', JSON.stringify({ ...fewRows,
  tips_masters: [...fewRows.tips_masters, { ...fewRows.tips_masters[0], id: 99, code: 99, content: longText }],
  an_unread_table: [longText, [longText, 1.5, null, true, { k: longText }]] }));
write('master_reply', 'empty_tables', JSON.stringify(Object.fromEntries(Object.entries(sample).map(([k, v]) =>
  [k, Array.isArray(v) ? [] : v])), null, 2));
const someRows = Object.fromEntries(Object.entries(sample).map(([k, v]) =>
  [k, Array.isArray(v) ? (['tips_masters', 'item_masters', 'stamp_masters'].includes(k) ? v.slice(0, 2) : []) : v]));
write('master_reply', 'some_rows_spaced', JSON.stringify(someRows, null, 2));
write('master_reply', 'truncated', Buffer.from(JSON.stringify(fewRows)).subarray(0, 3000));
write('master_reply', 'not_an_object', JSON.stringify([fewRows]));

// reply_envelope: a reply's whole text, its body located without a tree of it.
write('reply_envelope', 'ok', envelope(0, { items: [{ id: 1, count: 2 }] }));
write('reply_envelope', 'enciphered', envelope(0, { cdata: 'QUJD', length: 3 }));
write('reply_envelope', 'cdata_deeper', envelope(0, { a: { cdata: 'x' }, b: ['cdata'] }));
write('reply_envelope', 'long_strings', envelope(0, { tips_masters: [{ content: longText.slice(0, 480) }],
  t: [longText.slice(0, 480), [1.5, null, true, { k: longText.slice(0, 480) }]] }));
write('reply_envelope', 'body_first', '{"response":{"body":{"a":[1,{"b":"]"}]},"head":{"status":0}}}');
write('reply_envelope', 'other_members',
  '{"x":[1,{"y":"}"}],"response":{"z":null,"head":{"status":0},"body":{"c":"\\"}"},"w":"]"},"v":true}');
write('reply_envelope', 'repeated',
  '{"response":{"head":{"status":1},"body":1},"response":{"body":[],"head":{"status":0},"body":{"a":1}}}');
write('reply_envelope', 'escaped_keys', '{"respons\\u0065":{"head":{"status":0},"bod\\u0079":{"\\u0063data":"QUJD"}}}');
write('reply_envelope', 'spaced', ' {\n "response" :\t{ "head" : {"status" : 0} ,\r\n"body" : [ 1 , 2 ] } } \n');
write('reply_envelope', 'cut_short', envelope(0, { a: [1, 2] }).slice(0, -3));
write('reply_envelope', 'unclosed_string', '{"response":{"head":{"status":0},"body":{"a":"[1,2]}}}');

// http_reply: [cap / 16] raw reply bytes
const reply = (cap, text) => Buffer.concat([Buffer.from([cap]), Buffer.from(text, 'latin1')]);
const bodyText = JSON.stringify({ response: { head: { status: 0, message: '' }, body: {} } });
write('http_reply', 'ok_length', reply(0, `HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: ${bodyText.length}\r\nSet-Cookie: _session=s1; path=/; HttpOnly\r\n\r\n${bodyText}`));
write('http_reply', 'chunked', reply(0, 'HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6\r\n world\r\n0\r\nX-Trailer: t\r\n\r\n'));
write('http_reply', 'continue_then_ok', reply(0, 'HTTP/1.1 100 Continue\r\nX-Interim: 1\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}'));
write('http_reply', 'unauthorized', reply(0, 'HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\n\r\n'));
write('http_reply', 'read_to_close', reply(0, 'HTTP/1.0 200 OK\r\nX-Odd :  spaced value  \r\n\r\nno length, ends when the peer closes'));
write('http_reply', 'over_cap', reply(2, `HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n${'x'.repeat(40)}`));
write('http_reply', 'over_cap_undeclared', reply(1, `HTTP/1.1 200 OK\r\n\r\n${'y'.repeat(64)}`));
write('http_reply', 'odd_header_bytes', reply(0, 'HTTP/1.1 200 OK\r\nX-A: one\rtwo\r\nX-B:\t\r\nfolded: a\r\n  b\r\nContent-Length: 1\r\n\r\n1'));
write('http_reply', 'cut_short', reply(0, 'HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort'));
write('http_reply', 'not_http', reply(0, 'SSH-2.0-OpenSSH\r\n'));

// scripts: the executable's own play scripts, also with CRLF line ends
for (const f of fs.readdirSync(path.join(__dirname, '../../scripts/play.d'))) {
  const text = fs.readFileSync(path.join(__dirname, '../../scripts/play.d', f), 'utf8');
  write('scripts', f.replace(/\.txt$/, ''), text);
  write('scripts', f.replace(/\.txt$/, '') + '_crlf', text.replace(/\n/g, '\r\n'));
}
write('scripts', 'errors', 'wait -1\ntap\n');
write('scripts', 'every_command', '# all\n\n  tap  A \ntype B  two words \nwait 0.5\nstick 0.5 -1 2\nstick 1 1 1e-3\nwait-scene Home\nwait-object C\ncannot-tap D\nquit\n');
write('scripts', 'all_tappable', 'all-tappable Canvas\nall-tappable\n');

// templates and asset_catalog: the packaged content
const content = path.join(__dirname, '../../content');
const walk = (dir) => fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
  e.isDirectory() ? walk(path.join(dir, e.name)) : [path.join(dir, e.name)]);
for (const f of walk(path.join(content, 'assets')).filter((f) => f.endsWith('.json')))
  write('templates', path.relative(path.join(content, 'assets'), f).replace(/[/\\]/g, '_'), fs.readFileSync(f));
const catalog = fs.readFileSync(path.join(content, 'settings/default/catalog.json'));
write('asset_catalog', 'packaged', catalog);
write('asset_catalog', 'remote', JSON.stringify({ remote_url: 'http://127.0.0.1:9/assets/', assets: [
  { address: 'Game/Models/pc/pc_template', file: 'Game/Models/pc/pc_template.json', remote: true, size: 2 },
  { address: 'a b/ü?#', file: 'a b/ü?#.json', remote: true },
  { address: 'local', file: 'dir/local.json', remote: false, size: 0 },
  { address: 'same_file', file: 'a b/ü?#.json', remote: true, size: 1 }] }));
write('asset_catalog', 'refused', JSON.stringify({ assets: [{ address: 'x', file: '../x' }] }));

// websocket_address: [query added] address
const address = (q, url) => Buffer.concat([Buffer.from([q]), Buffer.from(url)]);
write('websocket_address', 'field', address(1, 'ws://127.0.0.1:8080/field'));
write('websocket_address', 'battle_secure', address(2, 'wss://push.example.test/battle'));
write('websocket_address', 'ipv6', address(0, 'ws://[::1]:9000/p?x=1#frag'));
write('websocket_address', 'no_path', address(1, 'WS://host:80'));

// --- the game's own readers, seeded from the stand-in's own replies and messages ----------
const { Game } = require('../../testserver/lib/game.js');
const { battles, battleStart } = require('../../testserver/lib/tutorialBattles.js');
const { Social } = require('../../testserver/lib/social.js');
const origin = 'http://127.0.0.1:9';
const game = new Game();
const answer = (method, p, request) => game.route({ method }, new URL(origin + p), request || {}, origin);
const tester = { id: 7, name: 'Tester' };

// saved_records: the game's own records (tutorial step, download answer, unit sort bar)
['{"current_tutorial_code":3}', '{"made_decision":true,"chose_download":true,"finished_download":false}',
  '{"is_default_sort":false,"is_bookmark_sort":true,"is_filter_party":false,"current_sort":4}',
].forEach((text, i) => {
  write('saved_records', `plain_${7 + i}`, Buffer.concat([Buffer.from([0x80 | (7 + i)]), Buffer.from(text)]));
});

// proxy_replies: [call] reply text; the calls in the order of the target's table
const proxyReplies = [
  ['access_point', 0, answer('GET', '/access_points')],
  ['server_config', 1, answer('GET', '/api/games/server_config.json')],
  ['user_login', 2, answer('POST', '/api/users/login', {})],
  ['player_login', 3, answer('POST', '/api/players/login.json', {})],
  ['own_player', 4, answer('GET', '/api/players.json')],
  ['battle_finish', 5, battles(tester)[0].result],
  ['treasure_box', 6, answer('POST', '/api/field_actions/treasure_box.json', { code: 1004 })],
  ['mining', 7, answer('POST', '/api/field_actions/mining.json', { code: 1006 })],
  ['goal', 9, answer('POST', '/api/field_actions/goal.json', { code: 1003 })],
];
for (const [name, call, body] of proxyReplies) {
  write('proxy_replies', name, Buffer.concat([Buffer.from([call]), Buffer.from(envelope(0, body === undefined ? {} : body))]));
}
write('proxy_replies', 'player_login_bad_row', Buffer.concat([Buffer.from([3]),
  Buffer.from(envelope(0, { client_id: 'c', current_state: 1, player: null }))]));

// story: [code] the story reply as the stand-in gives it
write('story', 'every_command', Buffer.concat([Buffer.from([0]), Buffer.from(envelope(0, answer('GET', '/api/stories/1001.json')))]));
write('story', 'game_start', Buffer.concat([Buffer.from([1]), Buffer.from(envelope(0, answer('GET', '/api/stories/game_start_story.json')))]));
write('story', 'prologue', Buffer.concat([Buffer.from([0]), Buffer.from(envelope(0, answer('GET', '/api/stories/prologue_story.json')))]));

// battle_scene: [speed] the encounter's body, then the battle socket's frames, 0xFF apart
const played = JSON.parse(fs.readFileSync(path.join(__dirname, '../../testserver/data/battle.json'), 'utf8'));
const frame = (infoType, info, time) => JSON.stringify({ data: { info_type: infoType, info }, time });
const encounter = JSON.stringify({ battle: battleStart(tester, 42, origin) });
const T = 1767225600000;
const playedFrames = [frame('sync_all', played.sync_all, T),
  ...(played.after_sync_all || []).map((m) => frame(m.info_type, m.info, T)),
  frame('battle_info', played.battle_info, T + 1),
  ...played.timed.map((m) => frame(m.info_type, m.info, T + 1 + m.time))];
const segments = (list) => Buffer.concat(list.map((s, i) => Buffer.concat([i ? Buffer.from([0xff]) : Buffer.alloc(0), Buffer.from(s)])));
write('battle_scene', 'stand_in_battle', Buffer.concat([Buffer.from([0]), segments([encounter, ...playedFrames])]));
write('battle_scene', 'stand_in_battle_fast', Buffer.concat([Buffer.from([1]), segments([encounter, ...playedFrames.slice(0, 12)])]));
const tutorial = battles(tester)[1];
write('battle_scene', 'tutorial_boss', Buffer.concat([Buffer.from([0]), segments([JSON.stringify(tutorial.encount),
  ...tutorial.entries.filter((e) => typeof e !== 'string').map((e) => JSON.stringify(e))])]));

// battle_recording: the stand-in's tutorial battles as the recorder writes them, under
// enemy group 77
const recorded = (text) => `                    @"${text.split('"').join('""')}",`;
for (const [i, b] of battles(tester).entries()) {
  const put = (v) => (typeof v === 'string' ? v : JSON.stringify(v)).split('(Tester)').join('(TempPlayerName)')
    .split('"player_id":7').join('(TempPlayerID)');
  const lines = ['                enemy_group_code = 77,', '                encount_msg =', recorded(put(b.encount)),
    '                ws_msgs = new string[]', '                {', ...b.entries.map((e) => recorded(put(e))),
    '                },', '                result_msg =', recorded(put(b.result))];
  write('battle_recording', `tutorial_${i + 1}`, lines.join('\n') + '\n');
}

// settings: the executable's settings file
write('settings', 'every_key', Buffer.concat([Buffer.from([0]), Buffer.from(
  '# local play\nsite = http://127.0.0.1:8080\ndata-dir = /tmp/voranth2-data\nasset-settings = content/settings\n' +
  'asset-files = content/assets\nscript = scripts/play.d/home.txt\ninteractive = false\ntimeout = 90\nfps = 30\n')]));
write('settings', 'command_line', Buffer.concat([Buffer.from([1]), Buffer.from('timeout = 0.5\r\nfps = 1000 # fast\n')]));
write('settings', 'bad_lines', Buffer.concat([Buffer.from([0]), Buffer.from('site\nfps = 0\ntimeout = -1\ncolour = red\n')]));

// script_run: short scripts of every command on the started client
write('script_run', 'title', 'wait-scene Title\ncannot-tap StartButton\nwait 0.5\nquit\n');
write('script_run', 'every_command', 'tap StartButton\ntype NameInput Tester\nchoose Dropdown 1\nwait 0.3\n' +
  'wait-object Canvas\nhold StartButton 0.2\ntouch StartButton\nstick 0.5 -0.5 0.2\ntap-field Board\nquit\n');
write('script_run', 'all_tappable', 'wait-scene Title\nall-tappable Canvas\nall-tappable StartButton\nquit\n');

// chat_rooms: [room kind] Bayeux batches: the handshake, the room's subscription, then what
// the stand-in publishes on the room's channel
const published = [];
const social = new Social((channel, data) => published.push({ channel, data }));
social.post(2, 1, 'こんにちは');
social.post(2, 2, 'stamp_01');
social.post(2, 1, '');
for (const [kind, channel] of [[0, '/chat/world/2'], [1, '/chat/field/2'], [2, '/chat/guild/2']]) {
  write('chat_rooms', `posts_${kind}`, Buffer.concat([Buffer.from([kind]), frames([
    handshake,
    [{ channel: '/meta/subscribe', successful: true, clientId: 'c1', subscription: channel, id: '2' }],
    [{ channel: '/meta/connect', successful: true, clientId: 'c1', id: '3', advice: { reconnect: 'retry', interval: 0, timeout: 30000 } }],
    ...published.map((p) => [{ channel, data: p.data }]),
  ]).subarray(1)]));
}
