#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brakvel {

/// Data that is not what it must be. The message names the file and the line.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A JSON value that remembers where it was read. Members keep their order, and copies are cheap.
/// Asking for the wrong kind of value throws a ContentError.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(bool value) : kind(Kind::boolean), number(value) {}
    Json(int value) : Json(int64_t{value}) {}
    Json(int64_t value) : kind(Kind::number), number(static_cast<double>(value)) {}
    Json(float value);
    Json(double value) : kind(Kind::number), number(value) {}
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    static Json List(std::vector<Json> items = {});
    static Json Record(std::vector<Member> members = {});

    /// `source` names the text in errors. Comments are allowed; a doubled key is not.
    static Json Parse(std::string_view text, std::string_view source);
    static Json ParseFile(const std::string& path);
    /// One line, or indented by `indent` blanks a level.
    std::string Dump(int indent = -1) const;

    bool IsNull() const { return kind == Kind::null; }
    bool IsBool() const { return kind == Kind::boolean; }
    bool IsNumber() const { return kind == Kind::number; }
    bool IsString() const { return kind == Kind::string; }
    bool IsList() const { return kind == Kind::list; }
    bool IsRecord() const { return kind == Kind::record; }

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;

    /// The member, or nothing.
    const Json* Find(std::string_view key) const;
    /// A member or item that must be there.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    /// Fails on any other key, so that a misspelt one is not passed over.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    void Set(std::string_view key, Json value);
    void Remove(std::string_view key);
    void Append(Json item);
    void SetItem(size_t index, Json item);
    /// Records merge member by member; any other value of `top` replaces this one's.
    Json OverlaidWith(const Json& top) const;

    /// "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;
    enum class Kind : uint8_t { null, boolean, number, string, list, record };
    struct RecordData;

    void Expect(Kind wanted) const;
    template <class T>
    T& Unshared(Kind wanted);

    Kind kind = Kind::null;
    int line = 0;
    double number = 0;
    std::shared_ptr<void> payload;  ///< the string, items or RecordData; shared between copies
    std::shared_ptr<const std::string> source;
};

}  // namespace brakvel
