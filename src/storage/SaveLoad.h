#pragma once
// Emptying one kind's two working tables (before a load, when a project closes).
namespace SaveLoad
{
void ClearCurrentProject();
}
namespace SaveLoadKK
{
void ClearCurrentProjectKK();
}
namespace SaveLoadTrube
{
void ClearCurrentProjectTrube();
}
namespace SaveLoadRukav
{
void ClearCurrentProjectRukav();
}
