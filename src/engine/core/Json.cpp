#include "engine/core/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Format.h"

namespace brakvel {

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
    record.payload = std::make_shared<std::vector<Member>>(std::move(members));
    return record;
}

void Json::Expect(Kind wanted) const {
    static constexpr const char* names[] = {"null", "true or false", "a number", "a text", "a list", "a record"};
    if (kind != wanted)
        Fail(Format("expected {}, found {}", names[static_cast<int>(wanted)], names[static_cast<int>(kind)]));
}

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
    if (AsDouble() != std::floor(number) || number < Limits::min() || number > Limits::max())
        Fail("expected a whole number of at most 32 bits");
    return static_cast<int>(number);
}

float Json::AsFloat() const {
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
    return *static_cast<const std::vector<Member>*>(payload.get());
}

const Json* Json::Find(std::string_view key) const {
    for (const auto& [name, value] : Members())
        if (name == key) return &value;
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    if (!member) Fail(Format("\"{}\" is missing", key));
    return *member;
}

const Json& Json::operator[](size_t index) const {
    if (index >= Items().size()) Fail(Format("expected at least {} items", index + 1));
    return Items()[index];
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [name, value] : Members())
        if (std::ranges::find(keys, name) == keys.end()) value.Fail(Format("unknown field \"{}\"", name));
}

void Json::Set(std::string_view key, Json value) {
    auto& members = Unshared<std::vector<Member>>(Kind::record);
    const auto present = std::ranges::find(members, key, &Member::first);
    if (present == members.end())
        members.emplace_back(key, std::move(value));
    else
        present->second = std::move(value);
}

void Json::Remove(std::string_view key) {
    std::erase_if(Unshared<std::vector<Member>>(Kind::record),
                  [&](const Member& member) { return member.first == key; });
}

void Json::Append(Json item) { Unshared<std::vector<Json>>(Kind::list).push_back(std::move(item)); }

void Json::SetItem(size_t index, Json item) { Unshared<std::vector<Json>>(Kind::list).at(index) = std::move(item); }

Json Json::OverlaidWith(const Json& top) const {
    if (!IsRecord() || !top.IsRecord()) return top;
    Json merged = top.source ? top : *this;  // errors about the record as a whole point at its last written layer
    merged.payload = payload;
    for (const auto& [key, value] : top.Members()) {
        const Json* below = Find(key);
        merged.Set(key, below ? below->OverlaidWith(value) : value);
    }
    return merged;
}

std::string Json::Where() const { return source ? Format("{}:{}", *source, line) : "(made in code)"; }

void Json::Fail(std::string_view problem) const { throw ContentError(Format("{}: {}", Where(), problem)); }

bool Json::operator==(const Json& other) const {
    if (kind != other.kind) return false;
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
        default: return number == other.number;
    }
}

}  // namespace brakvel
