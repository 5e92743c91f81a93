// Messages pushed to a chat room on its Bayeux channel, as the running chat takes them:
// the subscription's handshake and replies, then each message read into a chat message
// and shown in the open chat window's list (world, field or guild room).
#include <string>

#include "fuzz/FuzzTarget.h"
#include "fuzz/GameHarness.h"
#include "model/player/PlayerState.h"
#include "model/social/ChatRoomVO.h"
#include "platform/loop/Loop.h"
#include "social/ChatController.h"
#include "social/chat/ChatWindow.h"

using namespace Quillmere::Voranth2;

// [room kind] Bayeux message batches separated by 0xFF
VORANTH2_FUZZ_TARGET(chat_rooms) {
    VoranthFuzz::Input in(data);
    const auto mode = in.Byte();
    const std::string rest = in.Rest();
    VoranthFuzz::GameHarness game;
    auto me = VO::PlayerState::MyPlayer();
    me->id = 7;
    me->name = "Tester";
    game.sockets->frames = VoranthFuzz::Segments(rest, 64);
    const size_t frames = game.sockets->frames.size();
    // The room's earlier messages, as the stand-in answers for a quiet room.
    Platform::HttpResponse earlier;
    earlier.statusCode = 200;
    earlier.result = Platform::HttpResult::Success;
    earlier.body = R"({"response":{"head":{"status":0,"message":""},"body":[]}})";
    game.http->replies.push_back(std::move(earlier));
    auto chat = Scenes::ChatController::Instance();
    VoranthFuzz::Check(chat && chat->_chatWindow, "the start-up built no chat");
    static const VO::ChatRoomVO::Kind kinds[] = {VO::ChatRoomVO::Kind::World, VO::ChatRoomVO::Kind::Field,
                                                 VO::ChatRoomVO::Kind::Guild};
    auto room = std::make_shared<VO::ChatRoomVO>();
    room->id = 2;
    room->kind = kinds[mode % 3];
    room->name = "room";
    room->channel = mode % 3 == 0 ? "/chat/world/2" : mode % 3 == 1 ? "/chat/field/2" : "/chat/guild/2";
    room->faye_url = "ws://127.0.0.1:9/faye";
    auto window = chat->_chatWindow;
    if (room->kind == VO::ChatRoomVO::Kind::World) window->worldRoomVO(room);
    if (room->kind == VO::ChatRoomVO::Kind::Field) window->fieldRoomVO(room);
    if (room->kind == VO::ChatRoomVO::Kind::Guild) window->guildRoomVO(room);
    auto subscribed = chat->SubscribeChatMessage(room);
    auto opened = window->Open(room);
    auto& loop = Platform::Loop::Instance();
    loop.setFrameSeconds(1.0 / 30);
    for (size_t i = 0; i < frames + 30; ++i) loop.Step();
    chat->Dispose();
    loop.Step(2);
}
