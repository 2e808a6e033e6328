#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "UObject/Object.h"
#include "Gadget.generated.h"

class UGadgetPart;

/** A place for parts; the parts in it belong to the object that holds the slot. */
USTRUCT()
struct FGadgetSlot
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	FName Label;

	UPROPERTY(EditDefaultsOnly, Instanced)
	TArray<UGadgetPart*> Parts;
};

/** Declares no constructor: the generated one serves. */
UCLASS(EditInlineNew)
class UGadgetPart : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	int32 Size;
};

UINTERFACE()
class UPluggable : public UInterface
{
	GENERATED_BODY()
};

class IPluggable
{
	GENERATED_BODY()

public:
	virtual int32 GetPins() const = 0;
};

/** One of each kind of function, and members of every access. */
UCLASS()
class UGadget : public UObject, public IPluggable
{
	GENERATED_BODY()

public:
	UGadget(const FObjectInitializer& ObjectInitializer);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	bool CanRun(UGadgetPart* Part, int32 Power);
	virtual bool CanRun_Implementation(UGadgetPart* Part, int32 Power);

	UFUNCTION(BlueprintCallable)
	static int32 Twice(int32 Value);

	UFUNCTION(BlueprintCallable)
	bool Describe(const FText& Prefix, FString& OutText) const;

	/** Only content implements it. */
	UFUNCTION(BlueprintImplementableEvent)
	void OnRun(float Speed, FString& Log);

	int32 GetPins() const override { return 3; }
	int32 GetSecret() const { return Secret; }
	const FString& GetHidden() const { return Hidden; }

	UPROPERTY(EditAnywhere)
	FGadgetSlot MainSlot;

	UPROPERTY(Instanced)
	UGadgetPart* Core;

	/** A reference to one of the object system's own classes. */
	UPROPERTY(EditAnywhere)
	UClass* Kind;

	/** The power CanRun_Implementation last saw; not reflected. */
	int32 LastPower = 0;

protected:
	UPROPERTY(EditAnywhere)
	int32 Secret;

private:
	UPROPERTY()
	FString Hidden;
};

/** Declares only a default constructor. */
UCLASS()
class UGadgetKit : public UObject
{
	GENERATED_BODY()

public:
	UGadgetKit()
	    : Count(2)
	{
	}

	UPROPERTY()
	int32 Count;
};
