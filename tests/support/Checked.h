#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

namespace testing_support {

// What a test is about to read through: a lookup that found nothing fails the test and stops the program
// there, instead of reading through null (which also lets an optimising build see no null read follows).
template <class T>
T& Checked(T* pointer, const char* what = "a lookup") {
    if (pointer == nullptr) {
        ADD_FAILURE() << what << " found nothing";
        std::abort();
    }
    return *pointer;
}

}  // namespace testing_support
