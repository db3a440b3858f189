/*
 * Passes the process arguments to QelMain and returns its result as the exit code.
 */
#include "driver/startup.h"

int main(int argc, char** argv) { return qel::QelMain(argc, argv); }
