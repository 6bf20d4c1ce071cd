/*
 * Translates between an Envelope and the nested map that represents it. One table of names serves
 * both directions, so what toValue() writes is found again by fromValue(). Incoming values are
 * checked field by field, and one that falls short yields nothing.
 */
#include "wirrel/Envelope.h"

#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Random.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace wirrel {
namespace {

using platform::Value;

// An envelope is {type: TYPE, KEY: {its fields}}.
struct Form {
    Envelope::Kind kind;
    const char* type;
    const char* key;
};

// Every Kind needs a row here, because toValue() uses the row it finds without checking that there
// is one.
constexpr std::array FORMS{
    Form{Envelope::Kind::REQUEST, "rpcRequest", "request"},
    Form{Envelope::Kind::RESPONSE, "rpcResponse", "response"},
    Form{Envelope::Kind::MESSAGE, "rpcMessage", "message"},
};

// fromValue() turns away null params, so a call without any must carry an empty map to be
// accepted.
Value orEmptyMap(Value params) {
    return params.isNull() ? Value(Value::Map()) : std::move(params);
}

int nineDigits() {
    return platform::Random::shared().between(100'000'000, 999'999'999);
}

} // namespace

Envelope Envelope::request(std::string messageId, std::string command, Value params) {
    return {Kind::REQUEST, std::move(messageId), std::move(command), orEmptyMap(std::move(params))};
}

Envelope Envelope::message(std::string messageId, std::string command, Value params) {
    return {Kind::MESSAGE, std::move(messageId), std::move(command), orEmptyMap(std::move(params))};
}

Envelope Envelope::response(std::string messageId, Value result) {
    return {Kind::RESPONSE, std::move(messageId), "", std::move(result)};
}

std::optional<Envelope> Envelope::fromValue(const Value& value) {
    const auto form = std::ranges::find(FORMS, value["type"].textOr(""), &Form::type);
    if (form == FORMS.end())
        return std::nullopt;
    const Value::Map& fields = value[form->key].mapOrEmpty();
    const Value& messageId = fields["messageId"];
    if (!messageId.isText())
        return std::nullopt;
    // A result may be null, as long as the key is there: {messageId: "a", result: null} is a
    // complete response, {messageId: "a"} is not.
    if (form->kind == Kind::RESPONSE)
        return fields.contains("result") ? std::optional(response(messageId.asText(), fields["result"]))
                                         : std::nullopt;
    if (!fields["command"].isText() || fields["params"].isNull())
        return std::nullopt;
    return Envelope{form->kind, messageId.asText(), fields["command"].asText(), fields["params"]};
}

// Moves the body out, so the envelope is spent afterwards. The const overload calls this on a
// copy.
Value Envelope::toValue() && {
    Value::Map fields;
    if (kind != Kind::RESPONSE)
        fields.set("command", command);
    fields.set(kind == Kind::RESPONSE ? "result" : "params", std::move(body));
    fields.set("messageId", messageId);

    const Form& form = *std::ranges::find(FORMS, kind, &Form::kind);
    Value::Map envelope;
    envelope.set("type", form.type);
    envelope.set(form.key, std::move(fields));
    return envelope;
}

std::string newMessageId() {
    // The clock gives seconds and the id holds whole milliseconds: 12.3456 becomes 12346.
    const double epochMs = platform::EventLoop::current().clock().epochSeconds() * 1000;
    return fmt::format("{}:{}:{}", std::llround(epochMs), nineDigits(), nineDigits());
}

} // namespace wirrel
