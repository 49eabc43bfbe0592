/*
 * The build flag TAMVIK_ALLOW_AUTOMATION decides whether this executable allows WebDriver
 * automation.
 */
#include "app/shell/run.h"

int main() { run(TAMVIK_ALLOW_AUTOMATION ? Automation::allowed : Automation::forbidden); }
