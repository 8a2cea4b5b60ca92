// What every generator returns: the text with its advice, or a refusal.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace quillon {

struct Generated {
    std::string text;    // goes into GeneratedCode
    std::string advice;  // shown once after storing the text
};

struct Refusal {
    std::string message;
    // Object name of the control that takes the focus ("Text13");
    // empty when the focus stays where it is.
    std::string focus;
};

class GeneratorResult {
public:
    GeneratorResult(Generated g) : value_(std::move(g)) {}
    GeneratorResult(Refusal r) : value_(std::move(r)) {}

    bool refused() const { return std::holds_alternative<Refusal>(value_); }
    const Generated& generated() const { return std::get<Generated>(value_); }
    const Refusal& refusal() const { return std::get<Refusal>(value_); }
    Generated& generated() { return std::get<Generated>(value_); }

private:
    std::variant<Generated, Refusal> value_;
};

}  // namespace quillon
