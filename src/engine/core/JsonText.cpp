// Json to and from text.

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/RegularFile.h"

namespace brakvel {
namespace {

using LibraryJson = nlohmann::ordered_json;

/// Counts lines and columns as the parser takes characters. A column counts characters, not the bytes of UTF-8.
struct LineCount {
    int current = 1;
    int column = 0;
    int ofLastToken = 1;
    int columnOfLastToken = 0;  ///< of the last character that is not blank
};

struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    char operator*() const { return *at; }
    CountingIterator& operator++() {
        const bool startsACharacter = (static_cast<unsigned char>(*at) & 0xC0) != 0x80;
        if (startsACharacter) ++lines->column;
        if (*at == '\n') {
            ++lines->current;
            lines->column = 0;
        }
        if (*at > ' ' || *at < 0) {
            lines->ofLastToken = lines->current;
            lines->columnOfLastToken = lines->column;
        }
        ++at;
        return *this;
    }
    bool operator==(const CountingIterator&) const = default;

    const char* at;
    LineCount* lines;
};

LibraryJson ToLibrary(const Json& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsString()) return value.AsString();
    if (value.IsNumber()) {
        const double number = value.AsDouble();
        const bool whole = number == std::floor(number) && std::abs(number) < 1e15;
        return whole ? LibraryJson(static_cast<int64_t>(number)) : LibraryJson(number);
    }
    LibraryJson result;
    if (value.IsList()) {
        result = LibraryJson::array();
        for (const Json& item : value.Items()) result.push_back(ToLibrary(item));
    } else if (value.IsRecord()) {
        // Laid out in one pass: the library's own insertion walks all the keys before it.
        std::vector<std::pair<std::string, LibraryJson>> members;
        members.reserve(value.Members().size());
        for (const auto& [key, member] : value.Members()) {
            if (value.Find(key) == &member)
                members.emplace_back(key, ToLibrary(member));
            else  // a key that a record made in code holds twice: the last value, in the first one's place
                std::ranges::find(members, key, &decltype(members)::value_type::first)->second = ToLibrary(member);
        }
        result = LibraryJson::object();
        result.get_ref<LibraryJson::object_t&>() =
            LibraryJson::object_t(std::make_move_iterator(members.begin()), std::make_move_iterator(members.end()));
    }
    return result;
}

}  // namespace

/// Receives the parser's events, under the names that the parser gives them.
class JsonBuilder {
public:
    explicit JsonBuilder(std::string_view source) : source(std::make_shared<const std::string>(source)) {}

    Json Build(std::string_view text) {
        LibraryJson::sax_parse(CountingIterator{text.data(), &lines},
                               CountingIterator{text.data() + text.size(), &lines}, this,
                               LibraryJson::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
        return result;
    }

    bool null() { return Add(Located({})); }
    bool boolean(bool value) { return Add(Located(value)); }
    bool number_integer(int64_t value) { return Add(Located(value)); }
    bool number_unsigned(uint64_t value) { return Add(Located(static_cast<double>(value))); }
    bool number_float(double value, const std::string&) { return Add(Located(value)); }
    bool string(std::string& value) { return Add(Located(value)); }
    bool binary(LibraryJson::binary_t&) { return false; }
    bool start_object(size_t) { return Open(Json::Record()); }
    bool start_array(size_t) { return Open(Json::List()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        if (open.back().value.Find(name)) Fail(Format("\"{}\" stands twice", name));
        open.back().key = name;
        return true;
    }

    bool parse_error(size_t, const std::string& lastRead, const std::exception& error) {
        Fail(WhatWasExpected(error.what(), lastRead));
    }

private:
    static constexpr size_t deepestNesting = 100;

    struct Container {
        Json value;
        std::string key;
    };

    /// The library's message says where in its own words and quotes the text it read last, which may be a secret
    /// (a half-written settings file ends inside one): only what it expected is kept.
    static std::string WhatWasExpected(std::string message, const std::string& lastRead) {
        if (message.starts_with('[')) message.erase(0, message.find("] ") + 2);  // the library's error number
        if (message.starts_with("parse error")) message.erase(0, message.find(": ") + 2);
        for (const std::string& quoted : {"; last read: '" + lastRead + "'", " '" + lastRead + "'"})
            for (size_t at; (at = message.find(quoted)) != message.npos;) message.erase(at, quoted.size());
        if (const size_t left = message.find("last read"); left != message.npos)
            message.erase(left);  // quoted otherwise
        return message;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        const int column = std::max(lines.columnOfLastToken, 1);  // an empty text is faulty at its first column
        throw ContentError(Format("{}:{}: column {}: {}", *source, lines.ofLastToken, column, problem));
    }

    Json Located(Json value) const {
        value.source = source;
        value.line = lines.ofLastToken;
        return value;
    }

    bool Add(Json value) {
        if (open.empty())
            result = std::move(value);
        else if (open.back().value.IsList())
            open.back().value.Append(std::move(value));
        else
            open.back().value.Set(open.back().key, std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (open.size() == deepestNesting) Fail("nested too deeply");
        open.push_back({Located(std::move(container)), {}});
        return true;
    }

    bool Close() {
        Json finished = std::move(open.back().value);
        open.pop_back();
        return Add(std::move(finished));
    }

    std::shared_ptr<const std::string> source;
    LineCount lines;
    std::vector<Container> open;
    Json result;
};

Json Json::Parse(std::string_view text, std::string_view source) { return JsonBuilder(source).Build(text); }

Json Json::ParseFile(const std::string& path) {
    std::string text;
    try {
        text = ReadRegularFile(path);
    } catch (const FileError& error) {
        throw ContentError(error.kind ? error.what() : Format("{}: the file cannot be read", path));
    }
    return Parse(text, path);
}

std::string Json::Dump(int indent) const {
    return ToLibrary(*this).dump(indent, ' ', false, LibraryJson::error_handler_t::replace);
}

}  // namespace brakvel
