'use strict';
// The game server's HTTP API in its envelope: the access point, the server configuration,
// the account, player and player-creation paths, cookies and enciphered bodies (made here
// with Node's own crypto and zlib).
//
// Control:
//   POST /__control/game      {apiVersion, accessPoint: {...}, config: {...}, encipher: bool,
//                              currentState, finishBackTo}
//     currentState: what the player login reports (1 on a map, 2 or 4 inside a battle, 3 in
//       the quest field the player owns, which the next fields/reload.json answers);
//       the battle's finish puts the player back on the map (1)
//     finishBackTo: the `back_to` of the battle's finish reply (2, the field, unless told)
//     battleWon: false makes the battle's finish reply a lost battle (until the next reset)
//     player: values of the player's row ({ap, auto_battle_flg}) the login and the home answer
//       from now on (until the next reset)
//     encounts: {field code: rows}: the encounter rows those fields' masters carry from now on
//       (until the next reset); null: the masters' own
//     achieve: what quests/<id>/achieve.json answers from now on (see checkedAchieve); null:
//       one item, the rank unchanged and nothing opened
//     goalGuarded: false lets a goal with an enemy group clear without its battle (true)
//     resources: the name of a file of data/scenarios whose equipment, runes, items and other
//       resources the player holds from now on (until the next reset); null: the scenario's own
//   POST /__control/envelope  {path, status, message, body, omitBody, raw, cipher, length,
//                              setCookie: [...], delayMs, times}
//     cipher: "ok" (under the current version), "wrong-version", "not-gzip", "bad-base64"
//     raw: a text sent as the whole reply instead of an envelope
//     dropKeys: keys left out of the game's own body (of each row when the body is a list)
//     times: answers only that many requests of the path, then the game's own answer again
//     skip: lets that many requests of the path through first (so the third of a chain can fail)
//     a scripted status other than 0 leaves the server's state as it was
//
// Events: "answered" {method, path, request, playerId} once a game path has been answered
// with status 0, so the sockets can follow what the player did over HTTP.

const crypto = require('crypto');
const { EventEmitter } = require('events');
const zlib = require('zlib');
const fs = require('fs');
const path = require('path');

const { Startup, player: scenarioPlayer } = require('./startup');
const { setPlayerOverrides } = require('./scenario');
const { Resources, Refusal } = require('./resources');
const { Social } = require('./social');

const MASTERS = path.join(__dirname, '..', 'data', 'masters.json');

// Where the key and vector runs start inside the version digest text: the client's build
// settings, passed in the environment.
function offsets() {
  const key = Number.parseInt(process.env.VORANTH2_CDATA_KEY_OFFSET, 10);
  const iv = Number.parseInt(process.env.VORANTH2_CDATA_IV_OFFSET, 10);
  if (!(key >= 0 && key <= 48 && iv >= 0 && iv <= 48)) {
    throw new Error('VORANTH2_CDATA_KEY_OFFSET and VORANTH2_CDATA_IV_OFFSET must be set (0-48)');
  }
  return { key, iv };
}

// A copy of a body without those keys; a list loses them from each of its rows.
function withoutKeys(body, keys) {
  const drop = (value) => {
    if (!value || typeof value !== 'object' || Array.isArray(value)) return value;
    const copy = Object.assign({}, value);
    for (const k of keys) delete copy[k];
    return copy;
  };
  return Array.isArray(body) ? body.map(drop) : drop(body);
}

function keyAndIv(version) {
  const hex = crypto.createHash('sha256').update(Buffer.from(version, 'utf8')).digest('hex');
  const o = offsets();
  return { key: Buffer.from(hex.substr(o.key, 16), 'ascii'), iv: Buffer.from(hex.substr(o.iv, 16), 'ascii') };
}

function encipher(version, plain) {
  const { key, iv } = keyAndIv(version);
  const c = crypto.createCipheriv('aes-128-cbc', key, iv);
  return Buffer.concat([c.update(plain), c.final()]).toString('base64');
}

function encipheredBody(version, value, mode, length) {
  const text = Buffer.from(JSON.stringify(value), 'utf8');
  const len = length === undefined ? text.length : length;
  switch (mode) {
    case 'wrong-version': return { cdata: encipher(`${version}.old`, zlib.gzipSync(text)), length: len };
    case 'not-gzip': return { cdata: encipher(version, text), length: len };
    case 'bad-base64': return { cdata: '@@not base64@@', length: len };
    default: return { cdata: encipher(version, zlib.gzipSync(text)), length: len };
  }
}

// A quest clear's answer as control sets it: {after_rank, after_rank_exp, rewards: [[item
// code, count]...], new_quests: [{id, quest_code}...], new_areas: [{area_code}...]}, or null.
function checkedAchieve(a) {
  if (a === null) return null;
  if (typeof a !== 'object' || Array.isArray(a)) throw new Error('"achieve" is an object or null');
  for (const key of ['after_rank', 'after_rank_exp']) {
    if (a[key] !== undefined && !Number.isInteger(a[key])) throw new Error(`"achieve.${key}" is an integer`);
  }
  if (a.rewards !== undefined && !(Array.isArray(a.rewards) && a.rewards.every((r) => Array.isArray(r) && r.length === 2
    && r.every(Number.isInteger)))) throw new Error('"achieve.rewards" is a list of [item code, count]');
  for (const key of ['new_quests', 'new_areas']) {
    if (a[key] !== undefined && !(Array.isArray(a[key]) && a[key].every((r) => r && typeof r === 'object'))) {
      throw new Error(`"achieve.${key}" is a list of rows`);
    }
  }
  if ((a.new_quests || []).some((q) => !Number.isInteger(q.id) || !Number.isInteger(q.quest_code))) {
    throw new Error('a new quest needs an integer id and quest_code');
  }
  if ((a.new_areas || []).some((r) => !Number.isInteger(r.area_code))) throw new Error('a new area needs an integer area_code');
  return JSON.parse(JSON.stringify(a));
}

// The outside accounts linked to the scenario's player, for account transfers: the portal's
// e-mail address and password, and the Twitter and LINE user id the client's social sign-in
// stand-ins answer with (its --social-user setting).
const LINKED = { email: 'tester@example.com', password: 'tester-pass', socialUser: '4242', portalToken: 'portal-token-1' };

// The linkage check: which player the provider's account belongs to (Android, 2), or none.
function linkage(request, player) {
  const provider = Number(request.provider);
  const known = provider === 1 ? request.email === LINKED.email && request.password === LINKED.password
    : (provider === 2 || provider === 3) && String(request.login_key) === LINKED.socialUser;
  if (!known) return { is_link: false, os_type: 0, player_id: '', portal_token: '' };
  return { is_link: true, os_type: 2, player_id: String(player.display_id),
    portal_token: provider === 1 ? LINKED.portalToken : '' };
}

class Game {
  constructor() {
    this.startup = new Startup();
    this.events = new EventEmitter();
    // Chat and guilds; the server gives it the Bayeux publisher.
    this.social = new Social();
    this.reset();
  }

  reset() {
    this.apiVersion = '1.0.0';
    this.encipherAll = false;
    this.accessPoint = { status: 0, message: '', aa_profile: 'default', last_updated_information_at: '' };
    this.config = { assets_version: '20140421', authenticity_token: 'auth-token-1',
      server_time: '2026-01-02T03:04:05+09:00', load_master_method: 1 };
    this.overrides = new Map();
    this.nextUuid = 1;
    this.nextClient = 1;
    this.startup.reset();
    // What the player login reports: 1 on a map, 2 or 4 inside a battle.
    this.currentState = 1;
    this.resources = new Resources();
    this.social.reset();
    setPlayerOverrides({});
    this.encounts = null;
  }

  configure(scripted) {
    if (typeof scripted.apiVersion === 'string') this.apiVersion = scripted.apiVersion;
    if (scripted.accessPoint) Object.assign(this.accessPoint, scripted.accessPoint);
    if (scripted.config) Object.assign(this.config, scripted.config);
    if (scripted.encipher !== undefined) this.encipherAll = !!scripted.encipher;
    if (Number.isInteger(scripted.currentState)) this.currentState = scripted.currentState;
    if (scripted.resources !== undefined) {
      const { finishBackTo, achieve, goalGuarded, battleWon } = this.resources;
      this.resources = new Resources(scripted.resources === null ? undefined : scripted.resources);
      Object.assign(this.resources, { finishBackTo, achieve, goalGuarded, battleWon });
    }
    if (Number.isInteger(scripted.finishBackTo)) this.resources.finishBackTo = scripted.finishBackTo;
    if (typeof scripted.battleWon === 'boolean') this.resources.battleWon = scripted.battleWon;
    if (scripted.player && typeof scripted.player === 'object') setPlayerOverrides(scripted.player);
    if (scripted.encounts !== undefined) this.encounts = scripted.encounts;
    if (scripted.achieve !== undefined) this.resources.achieve = checkedAchieve(scripted.achieve);
    if (typeof scripted.goalGuarded === 'boolean') this.resources.goalGuarded = scripted.goalGuarded;
    this.startup.configure(scripted.scenario);
  }

  // The masters with the scripted encounter rows in place of those fields' own.
  withEncounts(masters, encounts) {
    const copy = Object.assign({}, masters);
    copy.field_masters = masters.field_masters.map((f) => (Array.isArray(encounts[String(f.code)])
      ? Object.assign({}, f, { field_encount_masters: encounts[String(f.code)] }) : f));
    return copy;
  }

  override(scripted) {
    if (typeof scripted.path !== 'string') throw new Error('an envelope needs "path"');
    if (scripted.times !== undefined && !(Number.isInteger(scripted.times) && scripted.times > 0)) {
      throw new Error('"times" is a positive integer');
    }
    if (scripted.skip !== undefined && !(Number.isInteger(scripted.skip) && scripted.skip >= 0)) {
      throw new Error('"skip" is a whole number');
    }
    this.overrides.set(scripted.path, Object.assign({}, scripted));
  }

  // The path's scripted answer for this request; one with `times` is used up after that many.
  takeOverride(pathname) {
    const scripted = this.overrides.get(pathname);
    if (scripted && scripted.skip > 0) {
      scripted.skip -= 1;
      return undefined;
    }
    if (scripted && scripted.times !== undefined) {
      scripted.times -= 1;
      if (scripted.times <= 0) this.overrides.delete(pathname);
    }
    return scripted;
  }

  // The body of a path's normal answer, or undefined for a path the game does not know.
  route(req, url, request, origin) {
    const p = url.pathname;
    const player = scenarioPlayer();
    const startup = this.startup.route(req.method, p, request, this.resources.s.units, origin);
    if (startup !== undefined) return startup;
    const social = this.social.route(req.method, p, request, url, origin);
    if (social !== undefined) return social;
    // A player's profile: 8 is in a guild, 9 has a null guild list, others none.
    const other = req.method === 'GET' && /^\/api\/players\/(\d+)\.json$/.exec(p);
    if (other) {
      const id = Number(other[1]);
      // The signed-in player's own profile is the scenario's player.
      const body = { player: id === player.id ? Object.assign({}, player) : { id, name: `Player ${id}`,
        display_id: String(100000000 + id), rank: 5, favorite_unit_code: 1001, player_ch: `/player/${id}` } };
      if (id === 8) {
        body.guilds = [{ id: 3, name: 'Northwind', level: 2, exp: 40, comment: 'hello', description: 'a guild',
          guild_members: [{ id: 1, role: 1, player_id: 8, name: 'Player 8', rank: 5 }] }];
      }
      if (id === 9) body.guilds = null;
      return body;
    }
    switch (`${req.method} ${p}`) {
      case 'GET /access_points':
        return Object.assign({ api_url: origin }, this.accessPoint);
      case 'GET /api/games/server_config.json':
        return Object.assign({ api_version: this.apiVersion }, this.config);
      case 'GET /api/games/sync_server_time.json':
        return this.config.server_time;
      case 'GET /api/games/masters.json':
        if (!this.masters) this.masters = JSON.parse(fs.readFileSync(MASTERS, 'utf8'));
        return this.encounts ? this.withEncounts(this.masters, this.encounts) : this.masters;
      case 'POST /api/users/login':
        return { uuid: request.uuid ? request.uuid : `uuid-${this.nextUuid++}` };
      case 'POST /api/users/debug_login':
      case 'POST /api/users/twitter_cooperation.json':
      case 'POST /api/users/line_cooperation.json':
      case 'POST /api/users/reset_portal_cooperation':
      case 'POST /api/users/reset_twitter_cooperation':
      case 'POST /api/users/reset_line_cooperation':
        return {};
      case 'POST /api/users/portal_cooperation.json':
        return { portal_token: LINKED.portalToken };
      case 'POST /api/players/login.json':
        // current_state 3: the player is in the field they own, which the reload answers, on
        // that field's quest (1), whose opening story they watched when they started it.
        if (this.currentState === 3) this.resources.inField = 'quest';
        return { client_id: `client-${this.nextClient++}`, current_state: this.currentState,
          player: this.currentState !== 3 ? player : Object.assign({}, player, { current_quest_code: 1,
            seen_story_codes: [...new Set([...(player.seen_story_codes || []), 1001])] }) };
      case 'GET /api/players.json':
        return player;
      case 'POST /api/users/check_linkage.json':
        return linkage(request, player);
      case 'POST /api/players/search_display_id.json':
        return Object.assign({}, player, { id: 8, display_id: String(request.display_id),
          support_unit: { id: 31, unit_code: 1001, level: 12 } });
      case 'POST /api/players/update_name.json':
        return { name: request.name };
      case 'POST /api/players/favorite_unit':
        return { unit_code: 999999 };
      case 'GET /api/faye_endpoint.json':
        return { url: `${origin}/faye` };
      default: {
        const body = this.resources.route(req.method, p, request, url, origin);
        // The battle is over: the next login finds the player on the map.
        if (req.method === 'POST' && p === '/api/battles/finish.json') this.currentState = 1;
        return body;
      }
    }
  }

  // Answers a game path; false when the path is not one of the game's.
  answer(req, res, url, bodyBuffer) {
    const scripted = this.takeOverride(url.pathname);
    let request = {};
    try { request = bodyBuffer.length ? JSON.parse(bodyBuffer.toString('utf8')) : {}; } catch (e) { request = {}; }
    const origin = `http://${req.headers.host}`;
    // A scripted failure changes nothing on the server, as a refused request would not;
    // `unchanged` says the same of any other scripted answer.
    const failing = scripted && ((scripted.status !== undefined && scripted.status !== 0) || scripted.unchanged === true);
    let body = failing ? undefined : this.route(req, url, request, origin);
    if (body === undefined && !scripted) return false;
    if (scripted && scripted.body !== undefined) body = scripted.body;
    if (body === undefined) body = {};
    const refused = body instanceof Refusal ? body : null;
    if (refused) body = {};
    if (scripted && Array.isArray(scripted.dropKeys)) body = withoutKeys(body, scripted.dropKeys);

    let text;
    let succeeded = false;
    if (scripted && typeof scripted.raw === 'string') {
      text = scripted.raw;
    } else {
      const head = { status: scripted && scripted.status !== undefined ? scripted.status : (refused ? refused.status : 0),
        message: scripted && scripted.message !== undefined ? scripted.message : (refused ? refused.message : '') };
      const response = { head };
      succeeded = head.status === 0 && !(scripted && scripted.omitBody);
      if (!(scripted && scripted.omitBody)) {
        const mode = scripted && scripted.cipher ? scripted.cipher : (this.encipherAll ? 'ok' : null);
        response.body = mode ? encipheredBody(this.apiVersion, body, mode, scripted && scripted.length) : body;
      }
      text = JSON.stringify({ response });
    }
    const headers = [['Content-Type', 'application/json; charset=utf-8'],
      ['Content-Length', String(Buffer.byteLength(text))]];
    const signInCookie = () => {
      if (url.pathname === '/api/users/login') return [`_session=s${this.nextUuid}; path=/; HttpOnly`];
      // The development sign-in: the session is the user id's.
      if (url.pathname === '/api/users/debug_login' && /^-?[0-9]+$/.test(String(request.user_id || ''))) {
        return [`_session=u${request.user_id}; path=/; HttpOnly`];
      }
      return [];
    };
    const cookies = scripted && Array.isArray(scripted.setCookie) ? scripted.setCookie : signInCookie();
    for (const c of cookies) headers.push(['Set-Cookie', c]);
    const send = () => {
      res.writeHead(200, headers.flat());
      res.end(text);
      if (succeeded) {
        this.events.emit('answered', { method: req.method, path: url.pathname, request, playerId: scenarioPlayer().id });
      }
    };
    const delay = scripted && scripted.delayMs ? scripted.delayMs : 0;
    if (delay > 0) {
      const timer = setTimeout(send, delay);
      req.socket.on('close', () => clearTimeout(timer));
    } else {
      send();
    }
    return true;
  }
}

module.exports = { Game, encipheredBody };
