// Names parameterised test cases after their `name` field.
#pragma once

#include <string>

#include <gtest/gtest.h>

struct CaseName {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& p) const {
    return p.param.name;
  }
};
