#pragma once

// The spelling engine's public interface in one include: the .DCT file reader,
// the dictionary service with its user words, the word and code page helpers
// and the errors.
#include "DCTFile.h"
#include "Dictionary.h"
#include "EngineErrors.h"
#include "Words.h"
