// A box layout with no margins and no spacing, for panels that sit edge to edge.
#pragma once

#include <QWidget>

namespace pindrel {

template <typename Layout>
Layout* tight_layout(QWidget* owner) {
    auto* layout = new Layout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

}  // namespace pindrel
