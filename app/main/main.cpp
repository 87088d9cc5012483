/*
 * Passes the arguments on and returns run_app's result.
 */
#include "app/app.h"

int main(int argc, char** argv) { return qm::run_app(argc, argv); }
