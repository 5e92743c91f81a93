#pragma once

// The player-side registries: static classes named after their row in the plural, each
// with one list that lives for the process. Rows are shared; a row replaced by a
// synchronisation is a new object, so holders of the old one keep its values.
//
//   class ItemVOs : public Registry<ItemVOs, ItemVO> {
//   public:
//       static void Update(const boost::json::value& json) {
//           Synchronise(json, &ItemVO::Create, [](const ItemVO& row) { return row.item_code; });
//       }
//   };
//
// Three ways to take a reply array: Synchronise (replace in place, append new keys,
// remove absent keys), Upsert (update held rows in place or append, never remove) and
// ReplaceAll. Each reads the reply whole before the list changes: an element that fails
// to read, a null one included, leaves the registry exactly as it was.

#include <boost/json.hpp>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/util/JsonRead.h"
#include "model/player/PlayerRegistries.h"

namespace Quillmere::Voranth2::VO {

template <class Row>
using RowList = std::vector<std::shared_ptr<Row>>;

namespace RegistrySync {

// A reply row must be an object: a null element (or any other non-object) is a bad row
// (InvalidCastException), never a blank record. The registries, the reward path and the
// proxies' lists share this one rule.
inline const boost::json::value& Record(const boost::json::value& element) {
    Core::Util::JsonRead::Object(element);
    return element;
}

// One row per element of a reply array, in element order; InvalidCastException when
// `array` is not an array. Whatever `build` raises propagates.
template <class Row, class Build>
RowList<Row> BuildAll(const boost::json::value& array, Build&& build) {
    const auto& elements = Core::Util::JsonRead::Array(array);
    RowList<Row> rows;
    rows.reserve(elements.size());
    for (const auto& element : elements) rows.push_back(std::shared_ptr<Row>(build(Record(element))));
    return rows;
}

// Each reply row takes the slot of the first row with its key, or is appended; nothing
// is removed.
template <class Row, class KeyOf>
void Place(RowList<Row>& list, const RowList<Row>& reply, KeyOf&& keyOf) {
    for (const auto& row : reply) {
        const auto key = keyOf(*row);
        auto slot = std::find_if(list.begin(), list.end(), [&](const auto& held) { return keyOf(*held) == key; });
        if (slot != list.end())
            *slot = row;
        else
            list.push_back(row);
    }
}

// Keyed synchronisation of `list` with the reply rows: each reply row takes the slot of
// the first row with its key, or is appended; then every row whose key no reply row has
// is removed, walking from the end. Existing keys keep their positions.
template <class Row, class KeyOf>
void Synchronise(RowList<Row>& list, const RowList<Row>& reply, KeyOf&& keyOf) {
    using Key = std::decay_t<std::invoke_result_t<KeyOf&, const Row&>>;
    std::unordered_set<Key> keys;
    for (const auto& row : reply) keys.insert(keyOf(*row));
    Place(list, reply, keyOf);
    for (std::size_t i = list.size(); i-- > 0;)
        if (!keys.contains(keyOf(*list[i]))) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace RegistrySync

// The shared members of a registry. `Derived` is the registry class itself, so each
// registry has its own list even when two share a row type. Rows need an int `id`.
template <class Derived, class Row>
class Registry {
public:
    using RowPtr = std::shared_ptr<Row>;

    // Made empty on first use and never replaced; only its contents change.
    static RowList<Row>& List() {
        static RowList<Row>& list = Make();
        return list;
    }

    static int Count() { return static_cast<int>(List().size()); }

    // Appends; a null row is ignored so that every held row can be read.
    static void Add(RowPtr row) {
        if (row) List().push_back(std::move(row));
    }

    // Removes the first row with that id; nothing when there is none.
    static void Del(int id) {
        auto& list = List();
        auto it = std::find_if(list.begin(), list.end(), [&](const RowPtr& row) { return row->id == id; });
        if (it != list.end()) list.erase(it);
    }

    static RowPtr FindByID(int id) {
        return FindFirst([&](const Row& row) { return row.id == id; });
    }

    static void Clear() { List().clear(); }

protected:
    // The first row in list order that matches, or null.
    template <class Pred>
    static RowPtr FindFirst(Pred&& pred) {
        for (const auto& row : List())
            if (pred(*row)) return row;
        return nullptr;
    }

    // A new list of the matching rows in list order.
    template <class Pred>
    static RowList<Row> FindEvery(Pred&& pred) {
        RowList<Row> found;
        for (const auto& row : List())
            if (pred(*row)) found.push_back(row);
        return found;
    }

    template <class Pred>
    static int CountEvery(Pred&& pred) {
        int n = 0;
        for (const auto& row : List())
            if (pred(*row)) ++n;
        return n;
    }

    // The keyed synchronisation with a reply array (see RegistrySync::Synchronise).
    template <class Build, class KeyOf>
    static void Synchronise(const boost::json::value& array, Build&& build, KeyOf&& keyOf) {
        auto reply = RegistrySync::BuildAll<Row>(array, std::forward<Build>(build));
        RegistrySync::Synchronise(List(), reply, std::forward<KeyOf>(keyOf));
    }

    // Replace or append, never remove: each reply row, a new object, takes the slot of the
    // first held row with its key or is appended.
    template <class Build, class KeyOf>
    static void ReplaceOrAppend(const boost::json::value& array, Build&& build, KeyOf&& keyOf) {
        auto reply = RegistrySync::BuildAll<Row>(array, std::forward<Build>(build));
        RegistrySync::Place(List(), reply, std::forward<KeyOf>(keyOf));
    }

    // Update or append, never remove: each element updates the first row with its key in
    // place (holders see the change), or becomes a new row appended in reply order.
    // `keyOfJson` reads an element's key, `update(json, row)` maps an element onto `row`
    // (a new row when null) and returns it. Rows are updated as copies and copied back
    // once every element has been read, so a failing element changes nothing.
    template <class KeyOfJson, class Update, class KeyOf>
    static void Upsert(const boost::json::value& array, KeyOfJson&& keyOfJson, Update&& update, KeyOf&& keyOf) {
        struct Pending {
            RowPtr target;  // null for a new row
            RowPtr next;
        };
        std::vector<Pending> pending;
        for (const auto& element : Core::Util::JsonRead::Array(array)) {
            const auto key = keyOfJson(RegistrySync::Record(element));
            auto staged = std::find_if(pending.begin(), pending.end(),
                                       [&](const Pending& p) { return keyOf(*p.next) == key; });
            if (staged != pending.end()) {
                staged->next = RowPtr(update(element, staged->next));
                continue;
            }
            RowPtr target = FindFirst([&](const Row& row) { return keyOf(row) == key; });
            RowPtr next = RowPtr(update(element, target ? std::make_shared<Row>(*target) : RowPtr()));
            pending.push_back({std::move(target), std::move(next)});
        }
        for (auto& p : pending) {
            if (p.target)
                *p.target = *p.next;
            else
                List().push_back(std::move(p.next));
        }
    }

    // The whole list becomes the reply's rows.
    template <class Build>
    static void ReplaceAll(const boost::json::value& array, Build&& build) {
        auto reply = RegistrySync::BuildAll<Row>(array, std::forward<Build>(build));
        List() = std::move(reply);
    }

private:
    static RowList<Row>& Make() {
        static RowList<Row> list;
        PlayerRegistries::Enlist(&Derived::Clear);
        return list;
    }
};

}  // namespace Quillmere::Voranth2::VO
