/*
 * Expands parsed elements into their final form: templates give way to their bodies, loops are
 * unrolled, conditions tested and values substituted. A Block adds its results to one parent
 * element. Bodies of templates, loops and branches get a further Block with a scope of their own
 * but the same parent, so these constructs leave no element behind. A Use ties a template's body
 * to its call, so that slots can expand the caller's children in the caller's scope.
 * expandSource() wants one element out of this, while loadLibrary() wants only what the scope
 * gathers.
 */
#include "tools/pack/source/Expander.h"

#include "tools/pack/base/Text.h"
#include "tools/pack/source/Expression.h"
#include "tools/pack/source/Functions.h"

namespace pack {
namespace {
constexpr int kDeepestTemplate = 64;
constexpr double kLongestLoop = 100'000;
// A template's attribute with this value is a parameter without a default.
constexpr std::string_view kRequired = "?";

/// One use of a template: what its slots and its `forward` element are filled from.
struct Use {
    const Element& call;
    const Element& definition;
    const Scope& callerScope;
    // Null when the call stands outside any template. addSlot() needs it so that a `<slot>` in the
    // caller's content means a slot of the caller's own template.
    const Use* callerUse;
    // Shared because locate() puts it into the locations of expanded elements, which outlive the
    // Use.
    std::shared_ptr<const Location> where;
    int depth;
    // Arguments that the definition does not declare, kept for its `forward` element.
    std::vector<std::pair<std::string, Value>> otherArguments;
};

bool forwardsArguments(const Element& element)
{
    return element.has("forward") || std::ranges::any_of(element.children, forwardsArguments);
}

bool hasSlot(const Element& element, std::string_view name)
{
    // A slot without a name answers to the empty name, which is also what a child without a `slot`
    // attribute asks for.
    if (element.name == "slot" && element.get("name", "") == name)
        return true;
    return std::ranges::any_of(element.children, [&](const Element& child) { return hasSlot(child, name); });
}

/// Expands a run of sibling elements into the children of one parent.
class Block {
public:
    Block(Scope& scope, const Use* use, Element& parent) : m_scope(scope), m_use(use), m_parent(parent) {}

    void addAll(const std::vector<Element>& elements)
    {
        // Templates and tables come first, so that an element can use one defined further down. A
        // `<let>` works only from its own place on.
        for (const Element& element : elements) {
            if (element.name == "template")
                m_scope.addTemplate(element);
            else if (element.name == "table")
                m_scope.addTable(element);
        }
        for (const Element& element : elements)
            add(element);
    }

private:
    using Arguments = std::vector<std::pair<std::string, Value>>;

    void add(const Element& element)
    {
        if (element.name == "template" || element.name == "table" || !holds(element, "if"))
            return;
        if (element.name == "let")
            addVariables(element);
        else if (element.name == "if" || element.name == "else")
            addBranch(element);
        else if (element.name == "for")
            addLoop(element);
        else if (element.name == "slot")
            addSlot(element);
        else if (const Template* found = findTemplate(element))
            addUse(element, *found);
        else
            addPlain(element);
    }

    /// Within its own body a template's name means the plain element, so that a template can wrap one.
    const Template* findTemplate(const Element& element) const
    {
        // Only the innermost use is compared. Two templates that use each other do recurse, until
        // kDeepestTemplate stops them.
        const Template* found = m_scope.findTemplate(element.name);
        return found && m_use && found->definition == &m_use->definition ? nullptr : found;
    }

    void addPlain(const Element& source)
    {
        Element element{.name = source.name, .textLine = source.textLine, .where = locate(source)};
        for (const auto& [name, value] : argumentsOf(source))
            element.attributes.push_back({name, value.text()});
        // Substituted before the children are expanded, so a `<let>` among them does not reach
        // this text. Text out of branches, loops and templates among the children is appended to
        // it later.
        element.text = substitute(source.text, m_scope, element.where).text();
        // Variables set among the children end with this element.
        Scope inner(&m_scope);
        Block(inner, m_use, element).addAll(source.children);
        m_parent.children.push_back(std::move(element));
    }

    void addVariables(const Element& let)
    {
        // Set one by one in the surrounding scope: a later attribute can use an earlier one, and
        // the following siblings see them all.
        for (const auto& [name, text] : let.attributes) {
            if (name != "if")
                m_scope.set(name, substitute(text, m_scope, locate(let)));
        }
    }

    void addBranch(const Element& branch)
    {
        branch.allowOnly({"test"});
        if (branch.name == "if" && !branch.has("test"))
            fail(locate(branch), "<if> needs test");
        // An `<if>` starts a new chain. If its test fails, the first `<else>` whose test holds is
        // taken and the rest are skipped without testing them. Other elements in between do not
        // break the chain.
        if (branch.name == "if")
            m_branchTaken = false;
        if (!m_branchTaken)
            fail(locate(branch), "<else> follows no <if>");
        if (*m_branchTaken || !holds(branch, "test"))
            return;
        m_branchTaken = true;
        Scope inner(&m_scope);
        addBody(branch, inner, m_use);
    }

    void addLoop(const Element& source)
    {
        source.allowOnly({"each", "index", "from", "to", "step", "in", "by", "table", "where", "if"});
        Element loop{.name = source.name, .where = locate(source)};
        for (const auto& [name, text] : source.attributes) {
            // `where` stays unsubstituted because it needs each item's variables, and add() has
            // already tested `if`.
            if (name != "where" && name != "if")
                loop.set(name, substitute(text, m_scope, loop.where).text());
        }
        const std::vector<std::string> names = split(loop.get("each"));
        double index = 0;
        for (const Value& item : loopItems(loop, names.size())) {
            Scope inner(&m_scope);
            nameItem(inner, names, item, loop.where);
            if (source.has("where") && !test(source.get("where"), inner, loop.where))
                continue;
            // Counts from 0 and only the items that `where` lets through: if it drops two of five,
            // the others get 0, 1 and 2. `where` itself cannot see the index, which is set after
            // it.
            if (loop.has("index"))
                inner.set(loop.get("index"), index++);
            addBody(source, inner, m_use);
        }
    }

    std::vector<Value> loopItems(const Element& loop, size_t nameCount) const
    {
        // `table` goes before `in`, and `in` before a count up to `to`.
        std::vector<Value> items;
        if (loop.has("table")) {
            const Table& table = m_scope.table(loop.get("table"), loop.where);
            for (const Table::Row& row : table.rows)
                items.emplace_back(Value::Row{&table, &row});
        } else if (loop.has("in")) {
            // With several names an item is itself made of words, so items are parted by commas
            // unless `by` says otherwise.
            for (std::string& item : listItems(loop.get("in"), loop.get("by", nameCount > 1 ? "," : "")))
                items.emplace_back(std::move(item));
        } else {
            // From 0 to 0.3 by 0.1 the division gives slightly less than 3, and without the slack
            // the last item would be lost.
            constexpr double kRoundingSlack = 1e-6;
            const double from = loop.number("from", 1);
            const double step = loop.number("step", 1);
            const double steps = (loop.number("to") - from) / step + kRoundingSlack;
            // A step of 0 has already been divided by, but the result goes unused. A step that
            // leads away from `to` makes `steps` negative and gives no items, while 3 to 1 by -1
            // gives 3, 2 and 1.
            if (step == 0 || steps > kLongestLoop)
                fail(loop.where, "this loop is too long");
            for (int i = 0; i <= steps; ++i)
                items.emplace_back(from + i * step);
        }
        return items;
    }

    /// Several names share out the item's words, and the last of them takes all that remain.
    static void nameItem(Scope& scope, const std::vector<std::string>& names, const Value& item, const Location& where)
    {
        // A single name gets the value as it is, so a table row stays a row.
        if (names.size() == 1)
            return scope.set(names.front(), item);
        const std::vector<std::string> words = split(item.text());
        if (names.empty() || words.size() < names.size())
            fail(where, "\"{}\" does not give a word for each of \"{}\"", item.text(), fmt::join(names, " "));
        const size_t last = names.size() - 1;
        for (size_t i = 0; i < last; ++i)
            scope.set(names[i], words[i]);
        // For the names "a b" the item "1 2 3" gives 1 to a and "2 3" to b.
        scope.set(names[last], fmt::format("{}", fmt::join(std::span(words).subspan(last), " ")));
    }

    void addUse(const Element& call, const Template& used)
    {
        const Element& definition = *used.definition;
        Use use{
            call, definition, m_scope, m_use, std::make_shared<Location>(locate(call)), m_use ? m_use->depth + 1 : 0};
        if (use.depth > kDeepestTemplate)
            fail(call.where, "<{}> uses itself without end", call.name);

        // The body gets the scope kept with the template, not the caller's: what the caller has to
        // say comes in as arguments or through slots.
        Scope inner(used.scope);
        for (auto& [name, value] : argumentsOf(call)) {
            if (definition.has(name))
                inner.set(name, std::move(value));
            else if (forwardsArguments(definition))
                use.otherArguments.emplace_back(name, std::move(value));
            else
                fail(*use.where, "<{}> takes no {} (see {})", call.name, name, definition.where.text());
        }
        for (const auto& [name, fallback] : definition.attributes) {
            // An argument that came to `none` was left out by argumentsOf(), so the default
            // applies, or the use fails if the parameter is required.
            if (name == "is" || inner.setsItself(name))
                continue;
            if (fallback == kRequired)
                fail(*use.where, "<{}> needs {}", call.name, name);
            // Worked out in the new scope, so a default can build on the arguments and on
            // parameters declared before it. Errors point to the definition and, through it, to
            // the call.
            inner.set(name, substitute(fallback, inner, {definition.where.file, definition.where.line, use.where}));
        }
        for (const Element& child : call.children) {
            // Without this check a child meant for a missing slot would vanish without a word.
            if (!hasSlot(definition, child.get("slot", "")))
                fail(locate(child), "<{}> has no slot for this <{}>", call.name, child.name);
        }
        addBody(definition, inner, &use);
    }

    void addSlot(const Element& slot)
    {
        if (!m_use)
            fail(locate(slot), "<slot> belongs in a template");
        const std::string name = slot.get("name", "");
        const auto belongs = [&](const Element& child) { return child.get("slot", "") == name; };
        const bool takesText = name.empty() && !m_use->call.text.empty();
        // When the caller gives nothing for this slot, the slot's own content is the default and
        // belongs to the template's scope.
        if (!takesText && std::ranges::none_of(m_use->call.children, belongs)) {
            Scope inner(&m_scope);
            return addBody(slot, inner, m_use);
        }

        // The caller's children see the caller's variables, plus the slot's attributes. That is
        // how a template passes values out, such as the item of a loop around the slot.
        Scope inner(&m_use->callerScope);
        for (auto& [variable, value] : argumentsOf(slot)) {
            if (variable != "name")
                inner.set(variable, std::move(value));
        }
        // One Block for all the children, so a `<let>` reaches those after it and an `<else>`
        // finds its `<if>`.
        Block block(inner, m_use->callerUse, m_parent);
        if (takesText)
            block.addText(m_use->call);
        for (const Element& child : m_use->call.children) {
            if (belongs(child))
                block.add(child);
        }
    }

    void addBody(const Element& holder, Scope& scope, const Use* use) const
    {
        Block block(scope, use, m_parent);
        block.addAll(holder.children);
        // Comes last so that the text can use the variables set among the children.
        block.addText(holder);
    }

    void addText(const Element& holder)
    {
        if (holder.text.empty())
            return;
        // Several bodies may add text to the same parent; the space keeps their words apart.
        if (!m_parent.text.empty())
            m_parent.text += ' ';
        m_parent.text += substitute(holder.text, m_scope, locate(holder)).text();
    }

    /// The element's attributes with their values. One whose value is `none` is left out.
    Arguments argumentsOf(const Element& element) const
    {
        const Location where = locate(element);
        Arguments arguments;
        for (const auto& [name, text] : element.attributes) {
            if (name == "if" || name == "slot" || name == "forward")
                continue;
            if (Value value = substitute(text, m_scope, where); !value.isNone())
                arguments.emplace_back(name, std::move(value));
        }
        // Forwarded arguments replace the element's own attributes of the same name, which thereby
        // serve as defaults.
        if (m_use && element.flag("forward")) {
            for (const auto& other : m_use->otherArguments) {
                std::erase_if(arguments, [&](const auto& own) { return own.first == other.first; });
                arguments.push_back(other);
            }
        }
        return arguments;
    }

    bool holds(const Element& element, std::string_view condition) const
    {
        const std::string* expression = element.find(condition);
        // An absent condition holds, which makes a plain `<else>` the last resort of its chain.
        return !expression || test(*expression, m_scope, locate(element));
    }

    static bool test(std::string_view expression, const Scope& scope, const Location& where)
    {
        // A condition may be written in braces or as a bare expression.
        return (expression.starts_with('{') ? substitute : evaluate)(expression, scope, where).isTrue();
    }

    Location locate(const Element& element) const
    {
        // The use's own place was made here too, so nested uses form a chain from the element out
        // to the source.
        return {element.where.file, element.where.line, m_use ? m_use->where : nullptr};
    }

    Scope& m_scope;
    const Use* m_use;
    Element& m_parent;
    // Empty until the first `<if>` of this Block. Each body has its own, so a nested `<if>` does
    // not disturb the chain around it.
    std::optional<bool> m_branchTaken;
};
} // namespace

Element expandSource(const Element& root, const Scope& library)
{
    Element document;
    Scope scope(&library);
    Block(scope, nullptr, document).addAll({root});
    // The root may itself be a template or a condition, and so come to no element or to several.
    if (document.children.size() != 1)
        fail(root.where, "a source must come to exactly one root element");
    return std::move(document.children.front());
}

void loadLibrary(const Element& root, Scope& library)
{
    for (const Element& child : root.children) {
        if (child.name != "template" && child.name != "let" && child.name != "table")
            fail(child.where, "a library holds only <template>, <let> and <table>");
        for (const Element::Attribute& variable : child.attributes) {
            // Runs over the whole file before any of it is loaded, so a name already set here
            // comes from a file loaded earlier.
            if (child.name == "let" && library.setsItself(variable.name))
                fail(child.where, "another library has already set {}", variable.name);
        }
    }
    // The kinds allowed above add no elements; the Block needs a parent all the same.
    Element unused;
    Block(library, nullptr, unused).addAll(root.children);
}

} // namespace pack
