#pragma once

#include <memory>
#include <utility>

#include "platform/assets/AssetSystem.h"

namespace Platform {

// One reference on a loaded asset, given back to the asset system when the lease is reset,
// replaced or destroyed. A lease on an asset of a system that was reset since gives back nothing.
template <class T>
class AssetLease {
public:
    AssetLease() = default;
    explicit AssetLease(std::shared_ptr<T> asset) : _asset(std::move(asset)) {}
    AssetLease(const AssetLease&) = delete;
    AssetLease& operator=(const AssetLease&) = delete;
    AssetLease(AssetLease&& other) noexcept : _asset(std::move(other._asset)) {}
    AssetLease& operator=(AssetLease&& other) noexcept {
        if (this != &other) {
            Reset();
            _asset = std::move(other._asset);
        }
        return *this;
    }
    ~AssetLease() { Reset(); }

    void Reset() {
        auto asset = std::move(_asset);
        _asset.reset();
        if (!asset) return;
        if (auto* system = AssetSystem::InstanceIfAny()) system->Release(asset);
    }

    const std::shared_ptr<T>& get() const { return _asset; }
    T* operator->() const { return _asset.get(); }
    explicit operator bool() const { return static_cast<bool>(_asset); }

private:
    std::shared_ptr<T> _asset;
};

}  // namespace Platform
