#include "platform/codecs/Json.h"

#include "platform/codecs/Nesting.h"
#include "platform/runtime/Error.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace platform::json {
namespace {

using Json = nlohmann::json;

// Builds the Value straight from the parser's events, which keeps the order of keys and stops at the
// nesting limit without ever recursing.
class Builder final : public Json::json_sax_t {
public:
    Value takeResult() { return std::move(_result); }

    bool null() override { return add(Value()); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return add(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(std::move(_open.back().map)); }
    bool end_array() override { return close(std::move(_open.back().list)); }

    bool key(string_t& key) override {
        _open.back().key = std::move(key);
        return true;
    }

    // The library's own message quotes the text, which may hold a secret.
    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
        throw Error(fmt::format("Not JSON at byte {}.", position));
    }

private:
    struct Container {
        bool isMap = false;
        Value::List list;
        Value::Map map;
        std::string key;
    };

    bool open(bool isMap) {
        nestedIn(static_cast<int>(_open.size()));
        _open.emplace_back().isMap = isMap;
        return true;
    }

    bool close(Value container) {
        _open.pop_back();
        return add(std::move(container));
    }

    bool add(Value value) {
        if (_open.empty())
            _result = std::move(value);
        else if (Container& container = _open.back(); container.isMap)
            container.map.set(std::move(container.key), std::move(value));
        else
            container.list.push_back(std::move(value));
        return true;
    }

    std::vector<Container> _open;
    Value _result;
};

void writeText(std::string& out, const std::string& text) {
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void write(std::string& out, const Value& value, int depth);

void writeList(std::string& out, const Value::List& list, int depth) {
    out += '[';
    const char* separator = "";
    for (const Value& element : list) {
        out += std::exchange(separator, ",");
        write(out, element, depth);
    }
    out += ']';
}

void writeMap(std::string& out, const Value::Map& map, int depth) {
    out += '{';
    const char* separator = "";
    for (const auto& [key, member] : map) {
        out += std::exchange(separator, ",");
        writeText(out, key);
        out += ':';
        write(out, member, depth);
    }
    out += '}';
}

void write(std::string& out, const Value& value, int depth) {
    if (value.isBoolean())
        out += value.asBoolean() ? "true" : "false";
    else if (value.isNumber() && std::isfinite(value.asNumber()))
        out += fmt::format("{}", value.asNumber());
    else if (value.isText())
        writeText(out, value.asText());
    else if (value.isList())
        writeList(out, value.asList(), nestedIn(depth));
    else if (value.isMap())
        writeMap(out, value.asMap(), nestedIn(depth));
    else
        out += "null";
}

} // namespace

Value decode(std::string_view text) {
    Builder builder;
    Json::sax_parse(text.begin(), text.end(), &builder);
    return builder.takeResult();
}

std::string encode(const Value& value) {
    std::string text;
    write(text, value, 0);
    return text;
}

} // namespace platform::json
