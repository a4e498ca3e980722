/*
 * Turns layout text into the components of a live form, in two stages. Parser reads the text into
 * a tree of LayoutNode, checking syntax only; its values keep the line they began on, so that
 * later errors can name it. LayoutBuilder then walks the tree, makes the components and hands them
 * their properties, and the components read each value through the as... methods, which refuse a
 * value of the wrong kind. Faults found along the way are raised as ELayoutError, and the first
 * one ends the work.
 */
#include "classlib/framework/Layout.h"

#include "classlib/framework/Form.h"

#include <windows.h>

#include <cctype>
#include <set>

namespace cl {

ELayoutError::ELayoutError(const std::string& message)
    : Exception(toWide(message, CodePage::Utf8))
{
}

// ---------------------------------------------------------------- values

void LayoutValue::fail(const std::string& message) const
{
    // Gives only the line, since a value does not know its source; errors raised while parsing
    // name the source as well.
    throw ELayoutError("line " + std::to_string(line) + ": " + message);
}

int LayoutValue::asInteger() const
{
    if (kind != Integer) fail("a number is needed");
    return integer;
}

bool LayoutValue::asBoolean() const
{
    // The spelling is exact: true or TRUE is an identifier too, but is refused.
    if (kind == Identifier && text == "True") return true;
    if (kind == Identifier && text == "False") return false;
    fail("True or False is needed");
}

const std::string& LayoutValue::asIdentifier() const
{
    if (kind != Identifier) fail("a name is needed");
    return text;
}

namespace {

// Goes from UTF-8 through UTF-16 to code page 1252, with one call to measure and one to convert.
// WC_NO_BEST_FIT_CHARS makes a character without an exact match count as lossy instead of being
// swapped for a similar one.
ShortString westernText(const LayoutValue& value, const std::string& utf8)
{
    std::wstring wide = toWide(utf8, CodePage::Utf8);
    BOOL lossy = FALSE;
    int n = WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                                nullptr, 0, nullptr, &lossy);
    std::string bytes(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                        bytes.data(), n, nullptr, &lossy);
    if (lossy) value.fail("the text has characters outside code page 1252");
    // The limit counts converted bytes, not those of the file: an é takes two bytes in UTF-8 but
    // one here.
    if (!ShortString::fits(bytes.size())) value.fail("the text is longer than 255 bytes");
    return ShortString(bytes, CodePage::Western);
}

}  // namespace

ShortString LayoutValue::asText() const
{
    if (kind != String) fail("a quoted text is needed");
    return westernText(*this, text);
}

std::vector<ShortString> LayoutValue::asTextList() const
{
    if (kind != StringList) fail("a list of texts is needed");
    std::vector<ShortString> out;
    // Items carry no line of their own, so a bad one is reported at the line where the list
    // begins.
    for (const std::string& item : items) out.push_back(westernText(*this, item));
    return out;
}

const std::vector<std::string>& LayoutValue::asSet() const
{
    if (kind != Set) fail("a set [..] is needed");
    return items;
}

TColor layoutColor(const LayoutValue& value)
{
    static const std::map<std::string, TColor> names = {
        {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen},
        {"clNavy", clNavy},   {"clTeal", clTeal},     {"clGray", clGray},
        {"clSilver", clSilver}, {"clRed", clRed},     {"clWhite", clWhite},
        {"clBtnFace", clBtnFace}, {"clWindowText", clWindowText}, {"clWindow", clWindow},
    };
    // A number is taken as the colour value itself, with no check against the named ones.
    if (value.kind == LayoutValue::Integer) return value.integer;
    auto it = names.find(value.asIdentifier());
    if (it == names.end()) value.fail("unknown colour " + value.text);
    return it->second;
}

// ---------------------------------------------------------------- parser

namespace {

// A recursive-descent parser over one text. pos_ and line_ are the state its methods share, and
// they move forward together, so one object serves for one parse. The text is held by reference
// and must outlive the parser.
class Parser {
public:
    Parser(const std::string& text, const std::string& source) : text_(text), source_(source) {}

    LayoutNode parseRoot()
    {
        LayoutNode root = parseObject();
        // Blanks and comments may follow the root's 'end'; a second root object may not.
        skipBlank();
        if (pos_ < text_.size()) fail("text after the last 'end'");
        return root;
    }

private:
    [[noreturn]] void fail(const std::string& message) const
    {
        throw ELayoutError(source_ + " line " + std::to_string(line_) + ": " + message);
    }

    // Line ends are counted here and nowhere else, so code that steps over characters by itself
    // must not pass a '\n'. A comment stops before its line end for that reason, and the next
    // round counts it.
    void skipBlank()
    {
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else if (c == '#') {
                while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
            } else {
                break;
            }
        }
    }

    // The cast matters: a byte above 127 may be a negative char, for which isalnum is undefined.
    bool isNameChar(char c) const { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

    std::string name()
    {
        skipBlank();
        std::size_t start = pos_;
        // A dot is taken only after the first character, so Font.Color is read as one name while
        // .Color is refused.
        while (pos_ < text_.size() && (isNameChar(text_[pos_]) || (pos_ > start && text_[pos_] == '.')))
            ++pos_;
        if (start == pos_) fail("a name is expected");
        return text_.substr(start, pos_ - start);
    }

    void expect(char c)
    {
        skipBlank();
        if (pos_ >= text_.size() || text_[pos_] != c) fail(std::string("'") + c + "' is expected");
        ++pos_;
    }

    // Blanks and comments are consumed even when the answer is false, so line_ may have moved on.
    bool peek(char c)
    {
        skipBlank();
        return pos_ < text_.size() && text_[pos_] == c;
    }

    std::string quoted()
    {
        expect('\'');
        std::string out;
        for (;;) {
            // A text must close on its own line, which also keeps line_ right, as this loop does
            // not count lines. Longer texts are joined with '+'.
            if (pos_ >= text_.size() || text_[pos_] == '\n') fail("unterminated text");
            char c = text_[pos_++];
            if (c == '\'') {
                // A doubled quote stands for one and the text goes on: 'it''s' gives it's. A quote
                // followed by anything else closes the text.
                if (pos_ < text_.size() && text_[pos_] == '\'') {
                    out += '\'';
                    ++pos_;
                    continue;
                }
                return out;
            }
            out += c;
        }
    }

    LayoutValue value()
    {
        skipBlank();
        LayoutValue v;
        // Taken after the blanks and before the value is read, so a value spread over several
        // lines reports its first.
        v.line = line_;
        if (pos_ >= text_.size()) fail("a value is expected");
        char c = text_[pos_];
        if (c == '\'') {
            v.kind = LayoutValue::String;
            v.text = quoted();
            // The pieces may stand on separate lines: 'one' + 'two' gives onetwo, with nothing put
            // between them.
            while (peek('+')) {
                ++pos_;
                v.text += quoted();
            }
        } else if (c == '[') {
            ++pos_;
            v.kind = LayoutValue::Set;
            while (!peek(']')) {
                v.items.push_back(name());
                // The comma is optional, so [a b] reads like [a, b]. If the text ends before ']',
                // name() fails and so ends the loop.
                if (peek(',')) ++pos_;
            }
            ++pos_;
        } else if (c == '(') {
            ++pos_;
            v.kind = LayoutValue::StringList;
            while (!peek(')')) v.items.push_back(quoted());
            ++pos_;
        } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            v.kind = LayoutValue::Integer;
            // Steps over the sign or first digit at once, so the loop needs to accept digits only:
            // -12 is collected whole, and a lone - is caught below.
            std::size_t start = pos_++;
            while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
            std::string digits = text_.substr(start, pos_ - start);
            if (digits == "-") fail("a number is expected");
            v.integer = std::stoi(digits);
        } else {
            v.kind = LayoutValue::Identifier;
            v.text = name();
        }
        return v;
    }

    // Reads from the word 'object' to its matching 'end', calling itself for nested objects.
    // Properties may also follow a nested object; they still belong to the outer one and are
    // applied before its children are made. A repeated property is kept and applied again, in text
    // order.
    LayoutNode parseObject()
    {
        if (name() != "object") fail("'object' is expected");
        LayoutNode node;
        node.line = line_;
        node.name = name();
        expect(':');
        node.kind = name();
        for (;;) {
            skipBlank();
            std::size_t save = pos_;
            int saveLine = line_;
            std::string word = name();
            if (word == "end") return node;
            if (word == "object") {
                // Goes back to before the word, because the nested call starts by checking for
                // 'object' itself.
                pos_ = save;
                line_ = saveLine;
                node.children.push_back(parseObject());
                continue;
            }
            expect('=');
            node.properties.emplace_back(word, value());
        }
    }

    const std::string& text_;
    std::string source_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace

LayoutNode parseLayout(const std::string& text, const std::string& source)
{
    return Parser(text, source).parseRoot();
}

std::string layoutResource(const std::string& name)
{
    std::wstring wide = toWide(name, CodePage::Western);
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC info = FindResourceW(module, wide.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!info) throw ELayoutError("no layout resource " + name);
    HGLOBAL data = LoadResource(module, info);
    const char* bytes = static_cast<const char*>(LockResource(data));
    // The resource is raw bytes with no closing zero, so its length must come from SizeofResource.
    return std::string(bytes, SizeofResource(module, info));
}

// ---------------------------------------------------------------- builder

class LayoutBuilder : public LayoutContext {
public:
    LayoutBuilder(TForm& form, TLayoutBinder& binder) : form_(form), binder_(binder) {}

    void build(const LayoutNode& root)
    {
        // Checked before anything is touched, so a layout meant for another form leaves this one
        // as it was.
        if (root.kind != form_.className())
            throw ELayoutError("layout of " + root.kind + " given to form " + form_.className());
        form_.setName(root.name);
        applyProperties(form_, root);
        if (form_.makesWindowAtCreation()) form_.createHandle();
        for (const LayoutNode& child : root.children) buildChild(child, &form_);
        // buildChild refuses components the form does not bind; this finds the reverse, a bound
        // field that no component filled. With Panel1 and Label1 bound and only Panel1 in the
        // layout, it fails naming Label1.
        for (const auto& entry : binder_.components_)
            if (!used_.count(entry.first))
                throw ELayoutError(std::string(form_.className()) + ": the layout has no component " +
                                   entry.first);
    }

    TNotifyEvent notifyHandler(const LayoutValue& value) override
    {
        // Notify and mouse handlers are kept in separate maps, so a method bound with the other
        // signature is not found here.
        auto it = binder_.notify_.find(value.asIdentifier());
        if (it == binder_.notify_.end()) value.fail("the form has no handler " + value.text);
        return it->second;
    }

    TMouseMoveEvent mouseMoveHandler(const LayoutValue& value) override
    {
        auto it = binder_.mouseMove_.find(value.asIdentifier());
        if (it == binder_.mouseMove_.end()) value.fail("the form has no mouse handler " + value.text);
        return it->second;
    }

private:
    void applyProperties(TComponent& component, const LayoutNode& node)
    {
        for (const auto& [name, value] : node.properties)
            if (!component.setLayoutProperty(name, value, *this))
                value.fail(node.kind + " has no property " + name);
        // Comes after the last property, so a component can act once on its complete settings, as
        // TTimer does when it starts.
        component.loaded();
    }

    // Every component is owned by the form, however deep it is nested; parent is only the control
    // that encloses it. The checks run before the properties are applied.
    void buildChild(const LayoutNode& node, TControl* parent)
    {
        // Made first: the form owns it from here, also when a check below fails.
        TComponent* component = makeComponent(node.kind, &form_);
        if (!component)
            throw ELayoutError("line " + std::to_string(node.line) + ": unknown kind " + node.kind);
        auto bind = binder_.components_.find(node.name);
        if (bind == binder_.components_.end())
            throw ELayoutError("line " + std::to_string(node.line) + ": " + form_.className() +
                               " does not bind " + node.name);
        // used_ spans the whole form, so a name may not recur even under another parent, where it
        // would take over the field already bound.
        if (!used_.insert(node.name).second)
            throw ELayoutError("line " + std::to_string(node.line) + ": " + node.name + " twice");

        component->setName(node.name);
        // The binding stores the component in the form's field by dynamic_cast; a kind that does
        // not match leaves the field null and returns false.
        if (!bind->second(component))
            throw ELayoutError("line " + std::to_string(node.line) + ": " + node.name +
                               " is bound to a field of another kind than " + node.kind);
        applyProperties(*component, node);

        // A component that is not a control, such as TTimer, has no place in the window tree: it
        // gets no parent and may not hold others.
        auto* control = dynamic_cast<TControl*>(component);
        if (!control) {
            if (!node.children.empty())
                throw ELayoutError("line " + std::to_string(node.line) + ": " + node.kind +
                                   " holds no components");
            return;
        }
        // Set before the children are built, so that each control already has its parent when it
        // becomes one.
        control->setParent(parent);
        for (const LayoutNode& child : node.children) buildChild(child, control);
    }

    TForm& form_;
    TLayoutBinder& binder_;
    std::set<std::string> used_;
};

void buildForm(TForm& form, const LayoutNode& root, TLayoutBinder& binder)
{
    LayoutBuilder(form, binder).build(root);
}

}  // namespace cl
