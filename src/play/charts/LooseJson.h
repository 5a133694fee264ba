#pragma once

#include <string>

#include "engine/io/Json.h"

// Lists and charts come from many editors, which write numbers as texts and texts as numbers. These take
// either, and otherwise fail at the value's place.
std::string TextOf(const engine::Json& value);
int IntOf(const engine::Json& value);
double NumberOf(const engine::Json& value);
float FloatOf(const engine::Json& value);
