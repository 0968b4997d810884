/*
 * Runs the workbench; Qt needs the application object before any widget exists.
 */
#include "platform/application.h"
#include "workbench.h"

int main(int argc, char** argv) {
    quilmar::Application application(argc, argv);
    quilmar::Workbench workbench;
    return workbench.run();
}
