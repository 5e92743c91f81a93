'use strict';
// Fixture stories by code, each line a row of the server's form. Story 1001 ("旅立ち", the
// tutorial story the settings list replays) walks every command: music changes, a sleep,
// an effect over its background, a movie, an animation, a choice with labels, a jump, an
// ordinary "input" line and a hidden line.
const STORIES = {
  1001: [
    { content: '灯の国に朝が来た。', bgm_asset_name: 'bgm_story_01', background_asset_name: 'bg_story_01', display_name: '灯火', speaker_code: 1, speaker_kind: 1, speaker_asset_name: 'pc_1010' },
    { content: '/sleep 1500' },
    { content: '/effect flash\n光が走った。', effect_background_asset_name: 'bg_story_flash' },
    { content: '遠い日の記憶。', movie_asset_name: 'story_movie_01' },
    { content: '不思議な光景だ。', animation_asset_name: 'story_anim_01' },
    { content: 'どちらの道へ行こう？', popup_asset_name: 'popup_map' },
    { content: '/case\nright:右の道へ\nleft:左の道へ' },
    { content: '右の道を進んだ。', label: 'right', bgm_asset_name: 'bgm_story_02' },
    { content: '/goto end' },
    { content: '左の道を進んだ。', label: 'left' },
    { content: '/input\n名を呼ばれた気がした。', label: 'end' },
    { content: '/hidden\n（風の音）', popup_asset_name: '非表示' },
    { content: 'こうして旅が始まった。', bgm_asset_name: 'stop', background_asset_name: '非表示' },
  ],
  // The tutorial's party story (its story step) and its end story (the return home): a
  // speaker's voice with an effect, the introduction card with its voice, and an animation.
  1010: [
    { content: 'ここで仲間と隊を組もう。', display_name: '灯火', speaker_code: 1, speaker_kind: 1, speaker_asset_name: 'pc_1010', voice_asset_name: 'vo_story_1010_01', se_asset_name: 'se_ev_pinpon01' },
    { content: '灯の国の剣士。', display_kind: 4, speaker_asset_name: 'pc_1010', voice_asset_name: 'vo_story_1010_02' },
    { content: '隊の旗が揺れた。', animation_asset_name: 'story_anim_01' },
  ],
  1011: [
    { content: '修練の森を抜けた。', display_name: '灯火', speaker_code: 1, speaker_kind: 1, speaker_asset_name: 'pc_1010', voice_asset_name: 'vo_story_1011_01', se_asset_name: 'se_ev_harp01' },
  ],
};

// The lines of the story with that code, or undefined.
function storyScenes(code) {
  return STORIES[code];
}

module.exports = { storyScenes };
