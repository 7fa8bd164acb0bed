#include "KeloEntry.h"

int main(int argc, char* argv[]) { return KeloEntry(argc, argv); }
