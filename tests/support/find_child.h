// Finds a window's or a panel's control by its object name, as the user knows it; a missing one
// fails the test.
#pragma once

#include <gtest/gtest.h>

#include <QObject>

namespace pindrel::test {

template <typename T>
T* find_child(const QObject& parent, const char* name) {
    T* control = parent.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
}

}  // namespace pindrel::test
