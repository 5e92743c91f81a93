/*
 * Runs the client with the default options and returns its exit code.
 */
#include "ClientRun.h"

int main(int argc, char** argv) { return Voranth2App::RunClient(argc, argv, {}); }
