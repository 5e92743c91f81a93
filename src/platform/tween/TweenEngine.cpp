#include "platform/tween/TweenEngine.h"

#include <algorithm>

#include "platform/async/UnhandledError.h"

namespace Platform {

namespace {
std::unique_ptr<TweenEngine>& Holder() {
    static std::unique_ptr<TweenEngine> engine;
    return engine;
}
}  // namespace

TweenEngine& TweenEngine::Instance() {
    auto& engine = Holder();
    if (!engine) engine = std::make_unique<TweenEngine>();
    return *engine;
}

void TweenEngine::Reset() { Holder().reset(); }

TweenEngine::TweenEngine() : _random(std::make_shared<std::mt19937>(20240613u)) {}

TweenEngine::~TweenEngine() = default;

void TweenEngine::Sync() {
    if (!_hooked || !_loopToken.expired()) return;
    // The loop this engine ran on was reset: its tweens belong to the old run.
    _tweens.clear();
    _pending.clear();
    _hook.Reset();
    _hooked = false;
}

void TweenEngine::Add(std::shared_ptr<Tween> tween) {
    if (!tween) return;
    Sync();
    if (!_hooked) {
        auto token = std::make_shared<int>(0);
        _loopToken = token;
        _hook = Loop::Instance().AddHook(Phase::LateUpdate, [this, token] { Update(); }, kHookOrder);
        _hooked = true;
    }
    _pending.push_back(std::move(tween));
}

void TweenEngine::Update() {
    auto& loop = Loop::Instance();
    const double scaled = loop.deltaTime();
    const double unscaled = loop.unscaledDeltaTime();
    for (auto& t : _pending) _tweens.push_back(std::move(t));
    _pending.clear();
    // A snapshot: callbacks may add, kill or even reset while it runs.
    auto tweens = _tweens;
    for (auto& t : tweens) {
        if (!t->IsActive() || t->IsNested()) continue;
        UnhandledError::Call([&] { t->Update(t->IgnoresTimeScale() ? unscaled : scaled); });
    }
    if (Holder().get() != this) return;  // reset by a callback: this engine is gone
    _tweens.erase(std::remove_if(_tweens.begin(), _tweens.end(),
                                 [](const auto& t) { return !t->IsActive() || t->IsNested(); }),
                  _tweens.end());
}

void TweenEngine::Visit(const std::function<void(const std::shared_ptr<Tween>&)>& visit) {
    Sync();
    std::function<void(const std::shared_ptr<Tween>&)> walk = [&](const std::shared_ptr<Tween>& t) {
        if (!t->IsActive()) return;
        visit(t);
        t->ForEachChild(walk);
    };
    auto all = _tweens;
    all.insert(all.end(), _pending.begin(), _pending.end());
    for (auto& t : all)
        if (!t->IsNested()) walk(t);
}

std::vector<std::shared_ptr<Tween>> TweenEngine::WithTag(const std::string& tag) {
    std::vector<std::shared_ptr<Tween>> found;
    Visit([&](const std::shared_ptr<Tween>& t) {
        if (t->Tag() == tag) found.push_back(t);
    });
    return found;
}

bool TweenEngine::IsTweening(const std::string& tag) { return !WithTag(tag).empty(); }

int TweenEngine::Kill(const std::string& tag, bool complete) {
    int killed = 0;
    for (auto& t : WithTag(tag)) {
        if (!t->IsActive()) continue;  // gone with an earlier one
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenEngine::KillAll(bool complete) {
    Sync();
    auto all = _tweens;
    all.insert(all.end(), _pending.begin(), _pending.end());
    int killed = 0;
    for (auto& t : all) {
        if (!t->IsActive() || t->IsNested()) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenEngine::ActiveCount() {
    Sync();
    auto live = [](const auto& t) { return t->IsActive() && !t->IsNested(); };
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), live) +
                            std::count_if(_pending.begin(), _pending.end(), live));
}

}  // namespace Platform
