'use strict';
// The chat rooms and the guild state, decided without a running server.
const test = require('node:test');
const assert = require('node:assert');
const { Social } = require('../lib/social');

const url = (q) => new URL(`http://x/${q || ''}`);

test('a posted text is kept newest first and published on its room channel as data', () => {
  const sent = [];
  const s = new Social((channel, data) => sent.push({ channel, data }));
  const world = s.route('GET', '/api/chats.json', {}, url()).world_rooms;
  assert.deepStrictEqual(world.map((r) => [r.id, r.is_full]), [[1, true], [2, false], [3, true]]);
  s.route('POST', '/api/chats/2/create_text_message.json', { content: 'one' }, url());
  s.route('POST', '/api/chats/2/create_stamp_message.json', { stamp_name: 'stamp_001' }, url());
  assert.deepStrictEqual(sent.map((m) => [m.channel, m.data.kind, m.data.content]),
    [['/chat/world/2', 1, 'one'], ['/chat/world/2', 2, 'stamp_001']]);
  const listed = s.route('GET', '/api/chats/2/messages.json', {}, url('?limit=1'));
  assert.deepStrictEqual(listed.map((m) => m.content), ['stamp_001']);
});

test('a personal message goes on the player channel and its room becomes a recent one', () => {
  const sent = [];
  const s = new Social((channel, data) => sent.push({ channel, data }));
  s.sendPersonal({ from: { id: 8, name: 'Player 8' }, content: 'hi' });
  assert.strictEqual(sent[0].data.command_type, 'personal_chat_message');
  assert.match(sent[0].channel, /^\/player\/\d+$/);
  const recent = s.route('GET', '/api/chats/recent_personal_rooms.json', {}, url('?limit=10'));
  assert.deepStrictEqual(recent.map((r) => [r.kind, r.player_2.id]), [[4, 8]]);
  assert.strictEqual(s.route('GET', '/api/chats/personal_room.json', {}, url('?other_player_id=8')).id, recent[0].id);
});

test('founding, roles, leaving and invitations act on the one guild state', () => {
  const s = new Social();
  s.configure({ refuseNames: ['Bad'] });
  assert.ok(s.route('POST', '/api/guilds.json', { name: 'Bad' }, url()).status === 1);
  assert.ok(s.route('POST', '/api/guilds.json', { name: '' }, url()).status === 1);
  const [g] = s.route('POST', '/api/guilds.json', { name: 'Dawn', comment: '', description: '' }, url());
  assert.strictEqual(g.guild_members.length, 1);
  assert.strictEqual(g.chat_room.kind, 3);
  s.guild.guild_members.push({ id: 9, role: 99, player_id: 8, name: 'Player 8', rank: 5 });
  const after = s.route('POST', `/api/guilds/${g.id}/assign_leader.json`, { guild_member_id: 9 }, url());
  assert.strictEqual(after.guilds[0].guild_members[1].role, 1);
  s.route('POST', `/api/guilds/${g.id}/kick.json`, { guild_member_id: 9 }, url());
  assert.strictEqual(s.guild.guild_members.length, 1);
  s.route('POST', `/api/guilds/${g.id}/leave.json`, {}, url());
  assert.deepStrictEqual(s.route('GET', '/api/guilds.json', {}, url()).guilds, []);

  s.configure({ guild_invites: [{ id: 1, guild_id: 3, guild_name: 'North', guild_current_member_num: 5 },
    { id: 2, guild_id: 4, guild_name: 'South', guild_current_member_num: 2 }] });
  assert.deepStrictEqual(s.route('POST', '/api/guilds/3/deny_guild_invite.json', { guild_invite_id: 1 }, url())
    .guild_invites.map((i) => i.id), [2]);
  const joined = s.route('POST', '/api/guilds/4/accept_guild_invite.json', { guild_invite_id: 2 }, url());
  assert.strictEqual(joined.guilds[0].name, 'South');
  assert.deepStrictEqual(joined.guild_invites, []);
});
