/*
 * Supplies the default product name as a string literal.
 */
#include "Public/UiVersion.h"

namespace qKelo7310 {
const char* DefaultProductName() { return "Kelo-7310"; }
}
