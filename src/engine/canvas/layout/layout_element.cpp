/*
 * Describes the designed sizes to the type system, so that content can set them by name. Each size
 * is read from its field and written through SetProperty, which marks the layout on a change.
 */
#include "engine/canvas/layout/layout_element.h"

namespace Engine {

void LayoutElement::Describe(Base::TypeBuilder<LayoutElement>& type) {
    using Self = LayoutElement;
    // The designed values, whatever a subclass reports.
    const auto size = [&type](const char* name, float Self::*member) {
        // Reading the field avoids the virtual getter, which a subclass may override. The inner
        // lambda copies the member pointer, as the parameter is gone once size returns.
        type.Property(name, member, [member](Self& self, float value) { self.SetProperty(self.*member, value); });
    };

    // A width of 120 sets both minimum and preferred width to 120 and leaves the flexible width
    // alone; height does the same for its axis.
    type.Extends<UiBehaviour>()
        .Property("ignoreLayout", &Self::GetIgnoreLayout, &Self::SetIgnoreLayout)
        .Field("layoutPriority", &Self::layoutPriority)
        .Shorthand("width", [](Self& self, float value) { self.minWidth = self.preferredWidth = value; })
        .Shorthand("height", [](Self& self, float value) { self.minHeight = self.preferredHeight = value; });
    size("minWidth", &Self::minWidth);
    size("minHeight", &Self::minHeight);
    size("preferredWidth", &Self::preferredWidth);
    size("preferredHeight", &Self::preferredHeight);
    size("flexibleWidth", &Self::flexibleWidth);
    size("flexibleHeight", &Self::flexibleHeight);
}

}  // namespace Engine
