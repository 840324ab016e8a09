#pragma once
// String tables on one line in which a mark never comes again, at 1 MB and
// 10 MB, each read against a well-formed table of the same size.

#include "BenchReport.h"

void RegisterStringTableShapes();
// Prints each shape's time against the well-formed table's, within 5 times.
void PrintStringTableRatios(MedianReporter &reporter);
