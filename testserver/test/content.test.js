'use strict';
// What the stand-in's data names is in the client's packaged content: each story line's
// effect, voice and animation, the tips' pictures, and the stories of the tutorial's steps.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');

const { storyScenes } = require('../lib/stories');

const root = path.join(__dirname, '..', '..');
const masters = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'data', 'masters.json'), 'utf8'));
const catalog = JSON.parse(fs.readFileSync(path.join(root, 'content', 'settings', 'default', 'catalog.json'), 'utf8'));
const assetRoot = /set\(VORANTH2_ASSET_ROOT_PATH "([^"]*)"/.exec(
  fs.readFileSync(path.join(root, 'config', 'build-settings.cmake'), 'utf8'))[1];
const packaged = new Set(catalog.assets.map((a) => a.address));
const packagedAt = (folder, name) => packaged.has(`${assetRoot}/${folder}/${name}`);

test('every effect, voice and animation a story line names is packaged', () => {
  const named = { effects: 0, voices: 0, animations: 0 };
  for (const code of [1001, 1010, 1011]) {
    for (const line of storyScenes(code)) {
      if (line.se_asset_name) {
        named.effects += 1;
        assert.ok(packagedAt('Sounds/SE', line.se_asset_name), line.se_asset_name);
      }
      if (line.voice_asset_name) {
        named.voices += 1;
        assert.ok(packagedAt('Sounds/Voice', line.voice_asset_name), line.voice_asset_name);
      }
      if (line.animation_asset_name) {
        named.animations += 1;
        assert.ok(packagedAt('Directions/Story/Animation', line.animation_asset_name), line.animation_asset_name);
      }
    }
  }
  assert.ok(named.effects >= 2 && named.voices >= 3 && named.animations >= 1, JSON.stringify(named));
});

test('the tutorial has a story step and a return-home step, each with a story the stand-in tells', () => {
  const steps = masters.tutorial_masters.slice().sort((a, b) => a.code - b.code);
  steps.forEach((s, i) => assert.strictEqual(s.code, i + 1, 'the steps follow one another by code'));
  for (const kind of [5, 7]) {
    const step = steps.find((s) => s.kind === kind);
    assert.ok(step, `a step of kind ${kind}`);
    assert.ok(step.story_code > 0 && storyScenes(step.story_code), `the story of step ${step.code}`);
  }
});

test("the tips' pictures and their default are packaged", () => {
  const images = masters.tips_masters.filter((t) => t.image_name).map((t) => t.image_name);
  assert.ok(images.length > 0);
  for (const name of images.concat(['default'])) assert.ok(packagedAt('Textures/tips', name), name);
});
