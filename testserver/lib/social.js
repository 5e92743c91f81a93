'use strict';
// Chat rooms and guilds. Three world rooms (the first and the last full), the guild's room
// once the player is in one, a field room per field, and personal rooms per other player;
// messages are kept per room, newest first. A posted text or stamp is published by the
// Bayeux server on the room's channel as `data`; a personal message goes on the player's
// own channel as a "personal_chat_message". The guild state (the player's guild with its
// members, roles and sent invitations, and the invitations the player has received) comes
// from the scenario's `guild` and every guild route acts on it.
//
// Control:
//   POST /__control/guild {guild, guild_invites, refuseNames: [...], fayePath}
//     guild: the player's guild (null for none), guild_invites: the invitations received,
//     refuseNames: founding names the server refuses (status 1)
//     fayePath: where the rooms' push endpoint is ("/faye" unless told; "/bayeux" for the scripted peer)
//   POST /__control/chat/personal {from: {id, name, ...}, content}: a personal message to
//     the player from that player, published on the player's channel
//   POST /__control/chat/messages {room_id, messages: [...]}: the room's messages, newest first

const scenario = require('./scenario');
const { Refusal } = require('./resources');

const clone = (v) => JSON.parse(JSON.stringify(v));
const LEADER = 1;
const MEMBER = 99;

class Social {
  // `publish(channel, data)` sends on the Bayeux server.
  constructor(publish) {
    this.publish = publish || (() => {});
    this.reset();
  }

  reset() {
    const s = scenario.load();
    const g = s.guild || {};
    this.guild = g.guild ? clone(g.guild) : null;
    this.invites = clone(g.guild_invites || []);
    this.refuseNames = [];
    this.messages = new Map();
    this.nextMessage = 1;
    this.nextGuild = 50;
    this.nextMember = 500;
    this.personal = new Map();  // other player id -> room
    this.origin = 'http://127.0.0.1';
    this.fayePath = '/faye';
  }

  configure(c) {
    if (c.guild !== undefined) this.guild = c.guild ? clone(c.guild) : null;
    if (Array.isArray(c.guild_invites)) this.invites = clone(c.guild_invites);
    if (Array.isArray(c.refuseNames)) this.refuseNames = c.refuseNames.slice();
    if (typeof c.fayePath === 'string') this.fayePath = c.fayePath;
    if (Number.isInteger(c.room_id) && Array.isArray(c.messages)) this.messages.set(c.room_id, clone(c.messages));
  }

  me() { return scenario.player(); }
  fayeUrl() {
    const url = `${this.origin}${this.fayePath}`;
    return this.fayePath === '/faye' ? url : url.replace(/^http/, 'ws');
  }

  room(id, kind, name, channel, extra) {
    return Object.assign({ id, kind, name, channel, faye_url: channel ? this.fayeUrl() : '', is_full: false }, extra || {});
  }
  worldRooms() {
    return [
      this.room(1, 1, 'ワールドA', '/chat/world/1', { is_full: true }),
      this.room(2, 1, 'ワールドB', '/chat/world/2'),
      this.room(3, 1, 'ワールドC', '/chat/world/3', { is_full: true }),
    ];
  }
  guildRoom(guildId) { return this.room(1000 + guildId, 3, '同盟', `/chat/guild/${guildId}`); }
  personalRoom(other) {
    const id = Number(other.id);
    let room = this.personal.get(id);
    if (!room) {
      const me = this.me();
      room = this.room(2000 + id, 4, '', '', {
        player_1: { id: me.id, name: me.name, favorite_unit_code: me.favorite_unit_code },
        player_2: { id, name: other.name || `Player ${id}`, favorite_unit_code: other.favorite_unit_code || 1001 } });
      this.personal.set(id, room);
    }
    return room;
  }
  channelOf(roomId) {
    const world = this.worldRooms().find((r) => r.id === roomId);
    if (world) return world.channel;
    if (this.guild && roomId === 1000 + this.guild.id) return this.guildRoom(this.guild.id).channel;
    if (roomId >= 3000 && roomId < 4000) return `/chat/field/${roomId - 3000}`;
    return '';
  }

  message(roomId, kind, content, sender) {
    const me = sender || this.me();
    const m = { id: this.nextMessage++, room_id: roomId, kind, content, admin: false,
      created_at: new Date().toISOString(),
      send_player: { id: me.id, name: me.name, display_id: me.display_id, rank: me.rank,
        favorite_unit_code: me.favorite_unit_code } };
    if (!this.messages.has(roomId)) this.messages.set(roomId, []);
    this.messages.get(roomId).unshift(m);
    return m;
  }
  post(roomId, kind, content) {
    const m = this.message(roomId, kind, content);
    const channel = this.channelOf(roomId);
    if (channel) this.publish(channel, m);
    return {};
  }
  sendPersonal(c) {
    const from = c.from || { id: 8, name: 'Player 8' };
    const room = this.personalRoom(from);
    const m = this.message(room.id, 1, String(c.content || ''), from);
    this.publish(this.me().player_ch, { command_type: 'personal_chat_message', info: m });
    return m;
  }

  // The player's guild as the client reads it.
  guildBody() {
    if (!this.guild) return [];
    const g = clone(this.guild);
    g.guild_members = g.guild_members || [];
    g.guild_invites = g.guild_invites || [];
    g.chat_room = this.guildRoom(g.id);
    return [g];
  }
  member(id) { return this.guild && (this.guild.guild_members || []).find((m) => m.id === id); }
  refused(message) { return new Refusal(message); }

  // The body of a chat or guild path, or undefined for another path.
  route(method, pathname, request, url, origin) {
    if (origin) this.origin = origin;
    const key = `${method} ${pathname}`;
    switch (key) {
      case 'GET /api/chats.json':
        return { world_rooms: this.worldRooms() };
      case 'GET /api/chats/world_rooms.json':
        return this.worldRooms();
      case 'GET /api/chats/recent_personal_rooms.json': {
        const limit = Number(url.searchParams.get('limit')) || 10;
        return Array.from(this.personal.values()).reverse().slice(0, limit);
      }
      case 'GET /api/chats/personal_room.json': {
        const id = Number(url.searchParams.get('other_player_id'));
        if (!(id > 0)) return this.refused('相手が見つかりません');
        return this.personalRoom({ id });
      }
      case 'GET /api/guilds.json':
        return { guilds: this.guildBody(), guild_invites: clone(this.invites) };
      case 'POST /api/guilds.json': {
        const name = String(request.name || '');
        if (!name || this.refuseNames.includes(name)) return this.refused('この同盟名は使えません');
        if (this.guild) return this.refused('すでに同盟に所属しています');
        const me = this.me();
        this.guild = { id: this.nextGuild++, name, level: 1, exp: 0, comment: String(request.comment || ''),
          description: String(request.description || ''), guild_invites: [],
          guild_members: [{ id: this.nextMember++, role: LEADER, player_id: me.id, name: me.name, rank: me.rank,
            favorite_unit_code: me.favorite_unit_code, last_accessed_at: new Date().toISOString() }] };
        return this.guildBody();
      }
      default:
        break;
    }
    let m = /^\/api\/chats\/(\d+)\/(messages|create_text_message|create_stamp_message)\.json$/.exec(pathname);
    if (m) {
      const roomId = Number(m[1]);
      if (m[2] === 'messages' && method === 'GET') {
        const limit = Number(url.searchParams.get('limit')) || 50;
        return clone((this.messages.get(roomId) || []).slice(0, limit));
      }
      if (m[2] === 'create_text_message' && method === 'POST') return this.post(roomId, 1, String(request.content ?? ''));
      if (m[2] === 'create_stamp_message' && method === 'POST') return this.post(roomId, 2, String(request.stamp_name ?? ''));
      return undefined;
    }
    m = /^\/api\/guilds\/(\d+)\/([a-z_]+)\.json$/.exec(pathname);
    if (!m || method !== 'POST') return undefined;
    const guildId = Number(m[1]);
    const action = m[2];
    if (action === 'accept_guild_invite' || action === 'deny_guild_invite') {
      const invite = this.invites.find((i) => i.id === Number(request.guild_invite_id));
      if (!invite) return this.refused('招待が見つかりません');
      this.invites = this.invites.filter((i) => i !== invite);
      if (action === 'deny_guild_invite') return { guild_invites: clone(this.invites) };
      const me = this.me();
      this.guild = { id: invite.guild_id, name: invite.guild_name, level: 1, exp: 0, comment: '',
        description: invite.guild_description || '', guild_invites: [],
        guild_members: [
          { id: this.nextMember++, role: LEADER, player_id: 8, name: 'Player 8', rank: 5, favorite_unit_code: 1001 },
          { id: this.nextMember++, role: MEMBER, player_id: me.id, name: me.name, rank: me.rank,
            favorite_unit_code: me.favorite_unit_code }] };
      this.invites = this.invites.filter((i) => i.guild_id !== invite.guild_id);
      return { guilds: this.guildBody(), guild_invites: clone(this.invites) };
    }
    if (!this.guild || this.guild.id !== guildId) return this.refused('同盟が見つかりません');
    const g = this.guild;
    switch (action) {
      case 'invite':
        return {};
      case 'leave':
        this.guild = null;
        return {};
      case 'edit_comment':
        g.comment = String(request.comment ?? '');
        return { guilds: this.guildBody() };
      case 'edit_description':
        g.description = String(request.description ?? '');
        return { guilds: this.guildBody() };
      case 'kick': {
        const target = this.member(Number(request.guild_member_id));
        if (!target) return this.refused('メンバーが見つかりません');
        g.guild_members = g.guild_members.filter((x) => x !== target);
        return { guilds: this.guildBody() };
      }
      case 'assign_leader':
      case 'assign_member': {
        const target = this.member(Number(request.guild_member_id));
        if (!target) return this.refused('メンバーが見つかりません');
        target.role = action === 'assign_leader' ? LEADER : MEMBER;
        return { guilds: this.guildBody() };
      }
      case 'cancel_invite':
        g.guild_invites = (g.guild_invites || []).filter((i) => i.id !== Number(request.guild_invite_id));
        return clone(g.guild_invites);
      default:
        return undefined;
    }
  }
}

module.exports = { Social };
