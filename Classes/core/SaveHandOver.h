#pragma once

#include "core/Record.h"

/// Gives every system its part of the save document, which it then changes in place. A part that is missing, or is of
/// the wrong kind, is first put into the document as a new player has it.
void handOverSave(Record root);
