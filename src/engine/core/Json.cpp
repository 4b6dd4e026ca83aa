/*
 * Holds a JSON value as a kind with a number or a payload that several values may share. Typed
 * reads go through `Expect`, so a wrong kind throws an error with its place before the payload is
 * cast. Changes go through `Unshared`, which first gives the value a payload of its own. Records
 * keep their members in order and gain an index by key once they are long.
 */
#include "engine/core/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

#include "engine/core/Format.h"

namespace brakvel {

/// A record's members in their order. From a few members on, an index by key spares a walk along them, so that a
/// record of many keys is read and looked up in time that grows with it, not with its square.
struct Json::RecordData {
    explicit RecordData(std::vector<Member> members) : members(std::move(members)) { Reindex(); }

    /// Of the first member with that key.
    std::optional<size_t> Position(std::string_view key) const {
        // Walk and index agree on duplicate keys: `try_emplace` keeps the first position, which is
        // also where the walk stops.
        if (!index.empty()) {
            const auto found = index.find(key);
            return found == index.end() ? std::nullopt : std::optional(found->second);
        }
        const auto found = std::ranges::find(members, key, &Member::first);
        return found == members.end() ? std::nullopt : std::optional<size_t>(found - members.begin());
    }

    // Does not look for the key; `Set` does that first. The 16th member builds the index for all
    // so far, and later ones add only themselves.
    void Add(std::string_view key, Json value) {
        members.emplace_back(key, std::move(value));
        if (members.size() == indexedFrom)
            Reindex();
        else if (members.size() > indexedFrom)
            index.try_emplace(members.back().first, members.size() - 1);
    }

    // Needed after a removal, since the members behind it move up. A record that shrinks to 15
    // members loses its index and is walked again.
    void Reindex() {
        index.clear();
        if (members.size() < indexedFrom) return;
        index.reserve(members.size());
        for (size_t position = 0; position < members.size(); ++position)
            index.try_emplace(members[position].first, position);
    }

    // Being transparent, it lets a `string_view` be looked up without building a string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    /// Below this many members a walk is quicker than a hash.
    static constexpr size_t indexedFrom = 16;

    std::vector<Member> members;
    // Positions, unlike pointers, stay right when the vector grows or the record is copied.
    std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> index;  ///< empty below `indexedFrom`
};

Json::Json(float value) : Json(static_cast<double>(value)) {
    // By way of its shortest text, so that 0.1f is written as 0.1.
    char text[32];
    std::from_chars(text, std::to_chars(text, text + sizeof text, value).ptr, number);
}

Json::Json(std::string value) : kind(Kind::string), payload(std::make_shared<std::string>(std::move(value))) {}

Json Json::List(std::vector<Json> items) {
    Json list;
    list.kind = Kind::list;
    list.payload = std::make_shared<std::vector<Json>>(std::move(items));
    return list;
}

Json Json::Record(std::vector<Member> members) {
    Json record;
    record.kind = Kind::record;
    record.payload = std::make_shared<RecordData>(std::move(members));
    return record;
}

void Json::Expect(Kind wanted) const {
    // Indexed by the kind's number, so the order must be that of `Kind`.
    static constexpr const char* names[] = {"null", "true or false", "a number", "a text", "a list", "a record"};
    if (kind != wanted)
        Fail(Format("expected {}, found {}", names[static_cast<int>(wanted)], names[static_cast<int>(kind)]));
}

// Copies the payload first if another value holds it too, so that a change does not show there.
// `T` must be the type stored for `wanted`, as the cast cannot check it.
template <class T>
T& Json::Unshared(Kind wanted) {
    Expect(wanted);
    if (payload.use_count() > 1) payload = std::make_shared<T>(*static_cast<T*>(payload.get()));
    return *static_cast<T*>(payload.get());
}

bool Json::AsBool() const {
    Expect(Kind::boolean);
    return number != 0;
}

int Json::AsInt() const {
    using Limits = std::numeric_limits<int>;
    // `AsDouble` checks the kind before `number` is used. 3.0 passes and 2.5 does not; NaN fails
    // the first test because it differs from itself, and infinity fails the limits.
    if (AsDouble() != std::floor(number) || number < Limits::min() || number > Limits::max())
        Fail("expected a whole number of at most 32 bits");
    return static_cast<int>(number);
}

float Json::AsFloat() const {
    // Written as a negated comparison so that NaN fails as well.
    if (!(std::abs(AsDouble()) <= std::numeric_limits<float>::max())) Fail("the number is too large");
    return static_cast<float>(number);
}

double Json::AsDouble() const {
    Expect(Kind::number);
    return number;
}

const std::string& Json::AsString() const {
    Expect(Kind::string);
    return *static_cast<const std::string*>(payload.get());
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::list);
    return *static_cast<const std::vector<Json>*>(payload.get());
}

const std::vector<Json::Member>& Json::Members() const {
    Expect(Kind::record);
    return static_cast<const RecordData*>(payload.get())->members;
}

// Gives null for a missing key, but throws if this is no record. The pointer leads into the
// payload, so do not keep it across a change.
const Json* Json::Find(std::string_view key) const {
    Expect(Kind::record);
    const auto& record = *static_cast<const RecordData*>(payload.get());
    const std::optional<size_t> position = record.Position(key);
    return position ? &record.members[*position].second : nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    if (!member) Fail(Format("\"{}\" is missing", key));
    return *member;
}

const Json& Json::operator[](size_t index) const {
    // Index 2 in a list of two reports that at least 3 items were expected.
    if (index >= Items().size()) Fail(Format("expected at least {} items", index + 1));
    return Items()[index];
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
    // The unknown member's own value fails, so the error shows its place and not the record's.
    for (const auto& [name, value] : Members())
        if (std::ranges::find(keys, name) == keys.end()) value.Fail(Format("unknown field \"{}\"", name));
}

// A known key keeps its position in the order; a new one goes to the end.
void Json::Set(std::string_view key, Json value) {
    auto& record = Unshared<RecordData>(Kind::record);
    if (const std::optional<size_t> position = record.Position(key))
        record.members[*position].second = std::move(value);
    else
        record.Add(key, std::move(value));
}

void Json::Remove(std::string_view key) {
    auto& record = Unshared<RecordData>(Kind::record);
    // Takes out every member with the key, duplicates included; a missing key changes nothing.
    if (std::erase_if(record.members, [&](const Member& member) { return member.first == key; }) > 0) record.Reindex();
}

void Json::Append(Json item) { Unshared<std::vector<Json>>(Kind::list).push_back(std::move(item)); }

// Only replaces: an index past the end throws `std::out_of_range` and does not lengthen the list.
void Json::SetItem(size_t index, Json item) { Unshared<std::vector<Json>>(Kind::list).at(index) = std::move(item); }

// Merges records key by key and lets `top` replace anything else whole, lists included. {"a": 1,
// "b": {"c": 2}} under {"b": {"d": 3}} gives {"a": 1, "b": {"c": 2, "d": 3}}. A null in `top`
// replaces the value and does not remove the key.
Json Json::OverlaidWith(const Json& top) const {
    if (!IsRecord() || !top.IsRecord()) return top;
    Json merged = top.source ? top : *this;  // errors about the record as a whole point at its last written layer
    // Shared at first; the first `Set` makes a copy, so this value stays as it is.
    merged.payload = payload;
    for (const auto& [key, value] : top.Members()) {
        const Json* below = Find(key);
        merged.Set(key, below ? below->OverlaidWith(value) : value);
    }
    return merged;
}

std::string Json::Where() const { return source ? Format("{}:{}", *source, line) : "(made in code)"; }

void Json::Fail(std::string_view problem) const { throw ContentError(Format("{}: {}", Where(), problem)); }

// Compares content only, not the source or line. The order of list items counts, that of record
// members does not.
bool Json::operator==(const Json& other) const {
    if (kind != other.kind) return false;
    // One shared payload is equal to itself, which spares walking it.
    if (payload && payload == other.payload) return true;
    switch (kind) {
        case Kind::string: return AsString() == other.AsString();
        case Kind::list: return Items() == other.Items();
        case Kind::record:
            return Members().size() == other.Members().size() &&
                   std::ranges::all_of(Members(), [&](const Member& member) {
                       const Json* counterpart = other.Find(member.first);
                       return counterpart && *counterpart == member.second;
                   });
        // The kinds already match here, so true does not equal 1.
        default: return number == other.number;
    }
}

}  // namespace brakvel
