#pragma once

#include "Misc/OutputDevice.h"

/** The engine's log: passes each line on to every attached device. The console device is attached from the start. */
class CORE_API FOutputDeviceRedirector : public FOutputDevice
{
public:
	static FOutputDeviceRedirector* Get();

	void AddOutputDevice(FOutputDevice* Device);
	void RemoveOutputDevice(FOutputDevice* Device);
	/** Whether lines also go to the process's console (standard error). */
	void SetConsoleEnabled(bool bEnabled);

	void Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& Category) override;

private:
	FOutputDeviceRedirector() = default;
	struct FImpl;
	FImpl& Impl();
};

#define GLog (FOutputDeviceRedirector::Get())
