/*
 * Turns a loaded store into one text, so that two loads can be compared as strings.
 * MasterStoreText starts with the game-information row, and each table that ForEachMasterTable
 * hands it begins a new line. Dump picks a form by type at compile time, and it and DumpRow call
 * each other to go down through pointers, lists and nested rows. Rows must not point back at each
 * other, or the descent would not end.
 */
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "model/master/MasterTables.h"
#include "model/master/MasterVO.h"

namespace VoranthTest {

namespace MasterStoreTextDetail {

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// Declared ahead because DumpRow calls it and it calls DumpRow.
template <class T>
void Dump(std::ostream& out, const T& v);

template <class T>
void DumpRow(std::ostream& out, const T& row) {
    out << '{';
    // mod_inherited brings in the members of described base classes, which mod_public alone would
    // leave out.
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>>(
        [&](auto d) {
            out << d.name << '=';
            Dump(out, row.*d.pointer);
            out << ';';
        });
    out << '}';
}

template <class T>
void Dump(std::ostream& out, const T& v) {
    using M = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<M, std::string> || std::is_arithmetic_v<M>) {
        out << v;
    } else if constexpr (std::is_enum_v<M>) {
        out << static_cast<long long>(v);
    } else if constexpr (IsSharedPtr<M>::value) {
        // A null list prints null and an empty one [], so the two stay apart in the text.
        if (v) Dump(out, *v);
        else out << "null";
    } else if constexpr (IsVector<M>::value) {
        out << '[';
        for (const auto& e : v) {
            Dump(out, e);
            out << ',';
        }
        out << ']';
    } else if constexpr (Described<M>) {
        DumpRow(out, v);
    } else if constexpr (requires { v.length(); v[0]; }) {
        // Vectors, colours and rotations that a factory works out from the mapped members.
        out << '(';
        for (int i = 0; i < static_cast<int>(v.length()); ++i) out << v[i] << ' ';
        out << ')';
    } else {
        // Any other type prints the same mark whatever its value, so it cannot make two texts
        // differ.
        out << '?';
    }
}

}  // namespace MasterStoreTextDetail

// Every described member of the game-information row and of every list, nested rows and
// lists included, so that two loads compare member by member.
inline std::string MasterStoreText(const Quillmere::Voranth2::VO::MasterVO& store) {
    using MasterStoreTextDetail::Dump;
    std::ostringstream out;
    Dump(out, store.GameInfoVO);
    Quillmere::Voranth2::VO::ForEachMasterTable([&](const char* key, auto member) {
        out << '\n' << key << ' ';
        Dump(out, store.*member);
    });
    return out.str();
}

}  // namespace VoranthTest
