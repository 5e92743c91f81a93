'use strict';
// The start-up scenario: the scenario's one player on this server, whose favourite unit, home
// field and world map are rows of data/masters.json, and the paths the sign-in chain and the home
// ask for beyond the account ones: the home, its banners and the two opening stories.
//
// Control (through POST /__control/game):
//   {scenario: {playerCreated: bool, checksBeforeCreated: n}}
//     playerCreated: the account already has a player (a saved device, not a fresh one)
//     checksBeforeCreated: how many creation checks still answer 1 after the creation

const { player, banners } = require('./scenario');
const { storyScenes } = require('./stories');

// The game-start story: a unit on the left and an NPC on the right with emotions, two
// backgrounds, each screen effect, a character introduction card, the line before the name
// entry, the "input" line and a line with the player's name.
const LEFT = { speaker_code: 1, speaker_kind: 1, speaker_asset_name: 'pc_1010', position_kind: 1, display_name: '灯火' };
const RIGHT = { speaker_code: 2, speaker_kind: 2, speaker_asset_name: 'np_02_002', position_kind: 2, display_name: '長老' };
const GAME_START_SCENES = [
  { ...LEFT, content: 'ようこそ、灯の国へ。', background_asset_name: 'bg_story_01', emotion_kind: 3, face_kind: 2, action_kind: 3 },
  { content: '/effect flash' },
  { ...RIGHT, content: '旅の方、よく来なさった。', background_asset_name: 'bg_story_02', emotion_kind: 2 },
  { content: '/effect shake' },
  { content: '灯火 ― 灯の国を守る者', display_kind: 4, speaker_asset_name: 'pc_1010' },
  { content: '/effect sepia_in' },
  { content: 'むかし、この国には大きな灯があった。', display_kind: 3 },
  { content: '/effect sepia' },
  { content: '/effect fade_in' },
  { content: '/effect fade' },
  { ...LEFT, content: 'あなたは……？', emotion_kind: 7 },
  { ...RIGHT, content: '/input\nあなたの名前を教えてください。' },
  { ...LEFT, content: 'よろしく、(player)。', emotion_kind: 5 },
];

// A page address of the scenario that starts with "/" is a page of this server's own site: the
// client opens only full addresses, and the port is known only once the server listens.
function onSite(row, origin) {
  if (origin && typeof row.site_url === 'string' && row.site_url.startsWith('/')) row.site_url = origin + row.site_url;
  return row;
}

function story(id, code, title, scenes) {
  return { story: { id, code, title, scenes } };
}

class Startup {
  constructor() { this.reset(); }

  reset() {
    this.created = false;
    this.checksBeforeCreated = 0;
  }

  configure(scenario) {
    if (!scenario) return;
    if (scenario.playerCreated !== undefined) this.created = !!scenario.playerCreated;
    if (Number.isInteger(scenario.checksBeforeCreated)) this.checksBeforeCreated = scenario.checksBeforeCreated;
  }

  // The body of one of these paths, or undefined. `units` are the player's units as the
  // resource routes hold them, so the home shows the same ones; `origin` is this server's site.
  route(method, pathname, request, units, origin) {
    switch (`${method} ${pathname}`) {
      case 'POST /api/player_creations.json':
        this.created = true;
        return { player_id: player().id };
      case 'GET /api/player_creations/check_player_created.json':
        if (this.created && this.checksBeforeCreated > 0) {
          this.checksBeforeCreated -= 1;
          return { state: 1 };
        }
        return { state: this.created ? 2 : 1 };
      case 'GET /api/homes/enter.json':
        return { player: player(), units };
      case 'GET /api/homes/banners.json':
        return banners().map((b) => onSite(b, origin));
      case 'GET /api/stories/game_start_story.json':
        return story(1, 1, 'はじまり', GAME_START_SCENES);
      case 'GET /api/stories/prologue_story.json':
        return story(2, 2, 'プロローグ', [{ content: 'こうして旅が始まった。', movie_asset_name: 'prologue' }]);
      default: {
        // Any other story by its code (a fixture story of stories.js or one line), reported watched.
        const code = /^GET \/api\/stories\/(\d+)\.json$/.exec(`${method} ${pathname}`);
        if (code) {
          const n = Number(code[1]);
          return { ...story(n, n, `話${n}`, storyScenes(n) || [{ content: `話${n}の始まり。` }]), watched: true };
        }
        return undefined;
      }
    }
  }
}

module.exports = { Startup, player, onSite };
