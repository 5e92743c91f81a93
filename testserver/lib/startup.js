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
  // resource routes hold them, so the home shows the same ones.
  route(method, pathname, request, units) {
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
        return banners();
      case 'GET /api/stories/game_start_story.json':
        return story(1, 1, 'はじまり', [{ content: 'ようこそ、灯の国へ。' },
          { content: '/input\nあなたの名前を教えてください。' }, { content: 'よろしく、(player)。' }]);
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

module.exports = { Startup, player };
