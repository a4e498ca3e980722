// Form layouts as data: each form's components, kinds, places, settings and
// event bindings are a text resource in the program, read when the form is
// created. The text reads like this:
//
//   object FKForm: TFKForm
//     Caption = 'KAVRO Driver Disk Creation Utility'
//     ClientWidth = 527
//     OnCreate = FormCreate
//     object Panel1: TPanel
//       Align = alClient
//     end
//   end
//
// Strings are single-quoted ('' is a quote), UTF-8 in the file; sets are
// [a, b]; string lists are ('one' 'two'); '#' starts a comment line. A layout
// that names an unknown kind, property, value or handler, or a component the
// form does not bind, fails when the form is created.
#pragma once

#include "classlib/framework/Component.h"
#include "classlib/framework/Graphics.h"
#include "classlib/runtime/Exceptions.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace cl {

class TForm;

class ELayoutError : public Exception {
public:
    explicit ELayoutError(const std::string& message);
};

class LayoutValue {
public:
    enum Kind { Integer, Identifier, String, Set, StringList };

    Kind kind = Integer;
    int integer = 0;
    std::string text;                // identifier, or a string in UTF-8
    std::vector<std::string> items;  // members of a set or a string list
    int line = 0;

    int asInteger() const;
    bool asBoolean() const;
    const std::string& asIdentifier() const;
    // A string as a short string in the Western code page.
    ShortString asText() const;
    std::vector<ShortString> asTextList() const;
    const std::vector<std::string>& asSet() const;
    [[noreturn]] void fail(const std::string& message) const;
};

// A colour by name (clBlack, clNavy, clBtnFace, ...) or number.
TColor layoutColor(const LayoutValue& value);

struct LayoutNode {
    std::string name;
    std::string kind;
    int line = 0;
    std::vector<std::pair<std::string, LayoutValue>> properties;
    std::vector<LayoutNode> children;
};

LayoutNode parseLayout(const std::string& text, const std::string& source);
// The layout text stored in the program under the resource name.
std::string layoutResource(const std::string& name);

// Resolves the handler names of a layout to the form's methods.
class LayoutContext {
public:
    virtual ~LayoutContext() = default;
    virtual TNotifyEvent notifyHandler(const LayoutValue& value) = 0;
    virtual TMouseMoveEvent mouseMoveHandler(const LayoutValue& value) = 0;
};

// What a form offers its layout: its component fields and its handlers.
class TLayoutBinder {
public:
    template <class C>
    void component(const std::string& name, C*& field)
    {
        components_[name] = [&field](TComponent* c) {
            field = dynamic_cast<C*>(c);
            return field != nullptr;
        };
    }
    template <class F>
    void handler(const std::string& name, F* self, void (F::*method)(TObject*))
    {
        notify_[name] = [self, method](TObject* sender) { (self->*method)(sender); };
    }
    template <class F>
    void handler(const std::string& name, F* self,
                 void (F::*method)(TObject*, TShiftState, int, int))
    {
        mouseMove_[name] = [self, method](TObject* sender, TShiftState shift, int x, int y) {
            (self->*method)(sender, shift, x, y);
        };
    }

private:
    friend class LayoutBuilder;
    std::map<std::string, std::function<bool(TComponent*)>> components_;
    std::map<std::string, TNotifyEvent> notify_;
    std::map<std::string, TMouseMoveEvent> mouseMove_;
};

// A new component of the kind a layout names (TPanel, TLabel, ...), owned by
// owner; nullptr for a kind no layout may name. The controls' layer defines
// it (controls/ControlKinds.cpp), since only it knows every kind.
TComponent* makeComponent(const std::string& kind, TComponent* owner);

// Builds a form from its layout: sets the form's own properties, makes its
// window, then its components in layout order, each bound to its field.
void buildForm(TForm& form, const LayoutNode& root, TLayoutBinder& binder);

}  // namespace cl
