// Resource ids of the stand-in driver setup program.
#pragma once

#define IDD_STAND_IN 100
#define IDC_COMMAND_LINE 101
