#pragma once
// The commands of each later subsystem register their handlers here; one
// function per group, each in its own file.
namespace qora::shell {

class CommandRegistry;

void registerViewCommands(CommandRegistry &registry);         // view and model option dialogs
void registerStressCommands(CommandRegistry &registry);       // result diagrams and their dialogs
void registerLoadCommands(CommandRegistry &registry);         // load diagrams
void registerCheckCommands(CommandRegistry &registry);        // section-check display
void registerPrintCommands(CommandRegistry &registry);        // printing and printer set-up
void registerAppearanceCommands(CommandRegistry &registry);   // colours, fonts, DXF layer names
void registerRegistrationCommands(CommandRegistry &registry); // drawing registration

} // namespace qora::shell
