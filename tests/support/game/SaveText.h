#pragma once

#include "core/Record.h"

/// A part of a save, written as JSON in the test. Fails the test when the text is no JSON object.
Record recordOf(std::string_view json);
