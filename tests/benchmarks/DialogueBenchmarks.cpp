/*
 * Times three dialogue calls with Google Benchmark. Each benchmark builds its objects before the
 * timed loop, so the loop measures the call alone, and hands the result to DoNotOptimize so that
 * the compiler cannot drop it. main registers the compiled-in classes before the benchmarks run,
 * since they create objects of such classes.
 */
#include "AndCondition.h"
#include "Dialogue.h"
#include "DialogueUserWidget.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

// The paths content runs every dialogue step: asking conditions, walking links, reading a line's variables.

namespace
{
	void BM_AndOfNativeConditions(benchmark::State& State)
	{
		UAndCondition* And = NewObject<UAndCondition>(GetTransientPackage());
		for (int32 Index = 0; Index < State.range(0); ++Index)
		{
			And->AndConditions.Add(NewObject<UAndCondition>(And));
		}
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(And->IsConditionMet(nullptr, nullptr));
		}
		// The item count includes the outer condition: 8 children give 9 items per iteration.
		State.SetItemsProcessed(State.iterations() * (State.range(0) + 1));
	}
	BENCHMARK(BM_AndOfNativeConditions)->Arg(1)->Arg(8)->Arg(64);

	void BM_GetNextNodes(benchmark::State& State)
	{
		UDialogue* Dialogue = NewObject<UDialogue>(GetTransientPackage());
		for (int32 Id = 0; Id < State.range(0); ++Id)
		{
			FDialogueNode Node;
			Node.id = Id;
			Node.Text = FText::FromString(TEXT("A line of dialogue"));
			// The modulo keeps every link on an existing id: with 16 nodes, node 12 links to 13
			// and 3.
			Node.Links = {(Id + 1) % int32(State.range(0)), (Id + 7) % int32(State.range(0))};
			Dialogue->Data.Add(Node);
		}
		const FDialogueNode Current = Dialogue->Data[0];
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Dialogue->GetNextNodes(Current));
		}
	}
	BENCHMARK(BM_GetNextNodes)->Arg(16)->Arg(256);

	void BM_FindVarStrings(benchmark::State& State)
	{
		UDialogueUserWidget* Widget = NewObject<UDialogueUserWidget>(GetTransientPackage());
		// %Gold% and %gold% differ only in case, and "100%" adds a percent sign that encloses no
		// name.
		const FText Line = FText::FromString(TEXT("You have %Gold% gold and %Gems% gems, %Name%; 100% sure, %gold%!"));
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Widget->FindVarStrings(Line));
		}
	}
	BENCHMARK(BM_FindVarStrings);
}

int main(int ArgC, char** ArgV)
{
	benchmark::Initialize(&ArgC, ArgV);
	ProcessNewlyLoadedUObjects();
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
