/*
 * Ties components into an ownership tree in which freeing an owner frees what it owns.
 */
#include "classlib/framework/Component.h"

namespace cl {

TComponent::TComponent(TComponent* owner) : owner_(owner)
{
    if (owner_) owner_->owned_.emplace_back(this);
}

TComponent::~TComponent() { destroyComponents(); }

bool TComponent::setLayoutProperty(const std::string&, const LayoutValue&, LayoutContext&)
{
    return false;
}

void TComponent::destroyComponents()
{
    while (!owned_.empty()) {
        std::unique_ptr<TComponent> last = std::move(owned_.back());
        // Removed before it is freed, so its destructor finds the owner's list consistent.
        owned_.pop_back();
        last->owner_ = nullptr;
    }
}

}  // namespace cl
