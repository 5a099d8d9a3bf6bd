#pragma once
/// Numbers on cards ("50", "2.5"): the shortest decimal text that reads back as the same float.
#include <string>

std::string FloatText(float v);
