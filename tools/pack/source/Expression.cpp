/*
 * Works out expressions in one pass over the text and puts their values into strings that hold
 * them in braces. substitute finds each braced part and hands it to evaluate, which runs a fresh
 * Evaluator over it. The Evaluator's methods call one another from choice down to primary and all
 * consume the same shrinking m_rest. Operands whose value is not needed are still parsed, with
 * m_skipping set, because the text after them has to be reached.
 */
#include "tools/pack/source/Expression.h"

#include "tools/pack/base/Text.h"
#include "tools/pack/source/Functions.h"

#include <numbers>

namespace pack {
namespace {
bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

Value truth(bool holds) { return holds ? 1.0 : 0.0; }

// Braces inside a quoted string do not count, so `{concat('}', n)}` ends at its last brace. Gives
// npos if there is none.
size_t findClosingBrace(std::string_view text, size_t from)
{
    bool quoted = false;
    for (size_t i = from; i < text.size(); ++i) {
        quoted ^= text[i] == '\'';
        if (text[i] == '}' && !quoted)
            return i;
    }
    return text.npos;
}

/// Evaluates while it parses, one method for each level of precedence from the loosest down.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope, const Location& where)
        : m_whole(text), m_rest(text), m_scope(scope), m_where(where)
    {
    }

    Value evaluateAll()
    {
        Value value = choice();
        // Anything left over means the grammar stopped early, as at the second `<` of `1 < 2 < 3`,
        // since comparison takes one operator at most.
        if (!trim(m_rest).empty())
            failHere("an operator");
        return value;
    }

private:
    Value choice()
    {
        Value condition = either();
        if (!accept("?"))
            return condition;
        // Both branches are parsed whatever the condition, but only the chosen one is evaluated.
        // Each is a full choice, so `a ? 1 : b ? 2 : 3` nests to the right.
        const Value first = onlyIf(condition.isTrue(), &Evaluator::choice);
        expect(":");
        const Value second = onlyIf(!condition.isTrue(), &Evaluator::choice);
        return condition.isTrue() ? first : second;
    }

    // Gives the deciding operand itself and not 1 or 0, so `title or 'Untitled'` supplies a
    // default.
    Value either()
    {
        Value value = both();
        while (accept("or") || accept("||")) {
            const Value other = onlyIf(!value.isTrue(), &Evaluator::both);
            if (!value.isTrue())
                value = other;
        }
        return value;
    }

    Value both()
    {
        Value value = negation();
        // onlyIf stands first because C++ would otherwise short-circuit past it and leave the
        // right operand unread in m_rest.
        while (accept("and") || accept("&&"))
            value = truth(onlyIf(value.isTrue(), &Evaluator::negation).isTrue() && value.isTrue());
        return value;
    }

    // Binds more loosely than a comparison: `not a == b` means `not (a == b)`.
    Value negation() { return accept("not") || accept("!") ? truth(!negation().isTrue()) : comparison(); }

    Value comparison()
    {
        Value left = sum();
        if (accept("=="))
            return truth(left.equals(sum()));
        if (accept("!="))
            return truth(!left.equals(sum()));
        if (accept("<=") || accept("le"))
            return truth(number(left) <= number(sum()));
        if (accept(">=") || accept("ge"))
            return truth(number(left) >= number(sum()));
        if (accept("<") || accept("lt"))
            return truth(number(left) < number(sum()));
        if (accept(">") || accept("gt"))
            return truth(number(left) > number(sum()));
        return left;
    }

    Value sum()
    {
        // Looping rather than recursing groups from the left: `10 - 4 - 3` becomes 6 and then 3.
        for (Value value = product();;) {
            if (accept("+"))
                value = number(value) + number(product());
            else if (accept("-"))
                value = number(value) - number(product());
            else
                return value;
        }
    }

    Value product()
    {
        for (Value value = signedValue();;) {
            if (accept("*"))
                value = number(value) * number(signedValue());
            else if (accept("/"))
                value = number(value) / divisor();
            else if (accept("%"))
                value = std::fmod(number(value), divisor());
            else
                return value;
        }
    }

    Value signedValue() { return accept("-") ? -number(signedValue()) : cellAccess(); }

    Value cellAccess()
    {
        // Accesses chain from the left. After a dot the column is the bare name as written; in
        // brackets it is an expression, so `row[key]` uses the value of key.
        for (Value value = primary();;) {
            Value column;
            if (accept(".")) {
                column = name();
            } else if (accept("[")) {
                column = choice();
                expect("]");
            } else {
                return value;
            }
            value = m_skipping ? Value{} : value.cell(column, m_where);
        }
    }

    Value primary()
    {
        if (accept("(")) {
            Value value = choice();
            expect(")");
            return value;
        }
        if (accept("'")) {
            std::string text = takeWhile([](char c) { return c != '\''; });
            expect("'");
            return text;
        }
        if (accept("#"))
            return '#' + name();
        if (const std::string digits = takeWhile([](char c) { return (c >= '0' && c <= '9') || c == '.'; });
            !digits.empty())
            return Value(digits).number(m_where);
        const std::string word = name();
        return accept("(") ? call(word) : variable(word);
    }

    Value call(const std::string& function)
    {
        std::vector<Value> arguments;
        while (!accept(")")) {
            if (!arguments.empty())
                expect(",");
            arguments.push_back(choice());
        }
        return m_skipping ? Value{} : callFunction(function, arguments, m_scope, m_where);
    }

    Value variable(const std::string& word) const
    {
        // The scope is asked first, so a variable of the source can hide `pi` and even `none`. In
        // a skipped operand an unknown name is no error.
        if (const Value* value = m_scope.findVariable(word))
            return *value;
        if (word == "pi")
            return std::numbers::pi;
        if (word != "none" && !m_skipping)
            fail(m_where, "there is no variable {} (in \"{}\")", word, m_whole);
        return {};
    }

    /// Parses an operand; one that is not needed is passed over, so that `n != 0 and 6 / n > 2` is safe.
    Value onlyIf(bool needed, Value (Evaluator::*operand)())
    {
        // Skipping carries over into nested operands: in `0 and (1 ? x : 2)` the inner choice
        // needs x, yet x is still passed over. The old state returns once the operand is read.
        const bool wasSkipping = std::exchange(m_skipping, m_skipping || !needed);
        Value value = (this->*operand)();
        m_skipping = wasSkipping;
        return value;
    }

    // Giving 1 while skipping lets unused text parse without errors about its kind, and keeps
    // divisor from seeing a zero.
    double number(const Value& value) const { return m_skipping ? 1 : value.number(m_where); }

    double divisor()
    {
        const double value = number(signedValue());
        if (value == 0)
            fail(m_where, "division by zero in \"{}\"", m_whole);
        return value;
    }

    std::string name()
    {
        std::string word = takeWhile(isNameCharacter);
        if (word.empty())
            failHere("a value");
        return word;
    }

    std::string takeWhile(bool (*belongs)(char))
    {
        std::string taken(m_rest.begin(), std::ranges::find_if_not(m_rest, belongs));
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    bool accept(std::string_view token)
    {
        // Leading spaces and newlines are dropped even when the token does not match; name and
        // takeWhile skip none themselves and rely on that.
        while (m_rest.starts_with(' ') || m_rest.starts_with('\n'))
            m_rest.remove_prefix(1);
        if (!m_rest.starts_with(token))
            return false;
        // A word operator must end where the word ends, so `order` is not read as `or` followed by
        // `der`.
        if (isNameCharacter(token.back()) && m_rest.size() > token.size() && isNameCharacter(m_rest[token.size()]))
            return false;
        m_rest.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token)
    {
        if (!accept(token))
            failHere(token);
    }

    [[noreturn]] void failHere(std::string_view expected) const
    {
        fail(m_where, "expected {} at \"{}\" in \"{}\"", expected, m_rest, m_whole);
    }

    std::string_view m_whole;
    std::string_view m_rest;
    const Scope& m_scope;
    const Location& m_where;
    bool m_skipping = false;
};
} // namespace

Value evaluate(std::string_view expression, const Scope& scope, const Location& where)
{
    return Evaluator(expression, scope, where).evaluateAll();
}

Value substitute(std::string_view text, const Scope& scope, const Location& where)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        // Doubled braces are checked before a single one. The index moves on twice, here and in
        // the loop, to pass both characters.
        if (const std::string_view pair = text.substr(i, 2); pair == "{{" || pair == "}}") {
            result += text[i++];
        } else if (text[i] == '{') {
            const size_t end = findClosingBrace(text, i);
            if (end == text.npos)
                fail(where, "a {{ is never closed in \"{}\"", text);
            Value value = evaluate(text.substr(i + 1, end - i - 1), scope, where);
            // `{width}` alone returns the value itself, whereas `{width}px` and `{a}{b}` go on to
            // be joined as text.
            if (i == 0 && end + 1 == text.size())
                return value;
            result += value.text();
            i = end;
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace pack
