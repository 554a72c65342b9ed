#pragma once

// The spelling engine's public interface in one include: the .DCT file reader,
// the dictionary service with its user words, the word and code page helpers
// and the errors.
#include "dct_file.h"
#include "dictionary.h"
#include "engine_errors.h"
#include "words.h"
