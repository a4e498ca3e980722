// The base of everything a form holds: a named component with an owner that
// frees it, and the event types of the handlers that layouts bind.
#pragma once

#include "classlib/runtime/ShortString.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cl {

class LayoutValue;
class LayoutContext;

class TObject {
public:
    virtual ~TObject() = default;
};

enum TShiftStateFlag : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
};
using TShiftState = unsigned;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

class TComponent : public TObject {
public:
    // An owner frees the components it owns when it is freed itself.
    explicit TComponent(TComponent* owner = nullptr);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    TComponent* Owner() const { return owner_; }

    // A property from a layout; false for a name the component does not know.
    virtual bool setLayoutProperty(const std::string& name, const LayoutValue& value,
                                   LayoutContext& context);
    // After all its layout properties are set.
    virtual void loaded() {}

protected:
    // Frees the owned components, the last one first.
    void destroyComponents();

private:
    std::string name_;
    TComponent* owner_ = nullptr;
    std::vector<std::unique_ptr<TComponent>> owned_;
};

}  // namespace cl
