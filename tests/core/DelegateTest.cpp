/*
 * Checks TDelegate bindings and their handles: calls reach the bound object or lambda, copies keep
 * the handle of their original, and bindings still work after the array holding them has grown.
 * FPurse keeps a running total, so a result shows that the call reached the object itself and not
 * a copy of it. The last test draws ids from several threads at once.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace
{
	struct FPurse
	{
		int32 Add(int32 Coins)
		{
			Total += Coins;
			return Total;
		}
		int32 Peek(int32 Extra) const { return Total + Extra; }

		int32 Total = 0;
	};

	typedef TDelegate<int32(int32)> FCoinDelegate;
}

TEST(DelegateTest, RawBindingCallsTheMethodOnTheObject)
{
	FPurse Purse;
	const FCoinDelegate Add = FCoinDelegate::CreateRaw(&Purse, &FPurse::Add);
	ASSERT_TRUE(Add.IsBound());
	EXPECT_EQ(Add.Execute(5), 5);
	EXPECT_EQ(Add.Execute(2), 7);
	EXPECT_EQ(Purse.Total, 7);

	const FPurse& ConstPurse = Purse;
	const FCoinDelegate Peek = FCoinDelegate::CreateRaw(&ConstPurse, &FPurse::Peek);
	// Peek adds 1 to the 7 that Add left in the same purse, and leaves the total unchanged for the
	// next binding.
	EXPECT_EQ(Peek.Execute(1), 8);

	FCoinDelegate Bound;
	EXPECT_FALSE(Bound.IsBound());
	Bound.BindRaw(&Purse, &FPurse::Add);
	EXPECT_EQ(Bound.Execute(3), 10);
	Bound.Unbind();
	EXPECT_FALSE(Bound.IsBound());
	EXPECT_FALSE(Bound.GetHandle().IsValid());
}

TEST(DelegateTest, HandlesAreUniqueAndCopiesKeepThem)
{
	FPurse Purse;
	const FCoinDelegate First = FCoinDelegate::CreateRaw(&Purse, &FPurse::Add);
	const FCoinDelegate Second = FCoinDelegate::CreateRaw(&Purse, &FPurse::Add);
	const FCoinDelegate Lambda = FCoinDelegate::CreateLambda([](int32 Coins) { return Coins * 2; });
	EXPECT_TRUE(First.GetHandle().IsValid());
	EXPECT_TRUE(Second.GetHandle().IsValid());
	EXPECT_TRUE(Lambda.GetHandle().IsValid());
	EXPECT_NE(First.GetHandle(), Second.GetHandle());
	EXPECT_NE(First.GetHandle(), Lambda.GetHandle());
	EXPECT_NE(Second.GetHandle(), Lambda.GetHandle());
	EXPECT_FALSE(FCoinDelegate().GetHandle().IsValid());

	const FCoinDelegate Copy(First);
	// Assigned starts out bound to Lambda, so the assignment has to replace an existing binding
	// and its handle.
	FCoinDelegate Assigned = Lambda;
	Assigned = First;
	EXPECT_EQ(Copy.GetHandle(), First.GetHandle());
	EXPECT_EQ(Assigned.GetHandle(), First.GetHandle());
	// Both copies call into the same Purse: the total goes to 4 here, then to 4 + 1 = 5.
	EXPECT_EQ(Copy.Execute(4), 4);
	EXPECT_EQ(Assigned.Execute(1), 5);
	EXPECT_EQ(Purse.Total, 5);
}

TEST(DelegateTest, BindingSurvivesRelocationInAnArray)
{
	TArray<FCoinDelegate> Delegates;
	for (int32 Index = 0; Index < 50; ++Index)
	{
		// Each lambda captures its own index, so a mixed-up binding gives another result: entry 3
		// called with 7 returns 307.
		Delegates.Add(FCoinDelegate::CreateLambda([Index](int32 Coins) { return Index * 100 + Coins; }));
	}
	for (int32 Index = 0; Index < 50; ++Index)
	{
		ASSERT_EQ(Delegates[Index].Execute(7), Index * 100 + 7);
	}
}

TEST(DelegateTest, GenerateNewIDIsNeverZeroAndNeverRepeats)
{
	constexpr int32 ThreadCount = 4;
	constexpr int32 PerThread = 2000;
	std::vector<std::vector<uint64>> IDs(ThreadCount);
	std::vector<std::thread> Threads;
	for (int32 ThreadIndex = 0; ThreadIndex < ThreadCount; ++ThreadIndex)
	{
		IDs[ThreadIndex].reserve(PerThread);
		// IDs has its full size before any thread starts, and each thread appends to its own inner
		// vector, so no lock is needed.
		Threads.emplace_back([&IDs, ThreadIndex]()
		{
			for (int32 Index = 0; Index < PerThread; ++Index)
			{
				IDs[ThreadIndex].push_back(FDelegateHandle::GenerateNewID());
			}
		});
	}
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}

	std::set<uint64> Seen;
	for (const std::vector<uint64>& ThreadIDs : IDs)
	{
		for (uint64 ID : ThreadIDs)
		{
			ASSERT_NE(ID, 0u);
			// The second member is false when the id is already in the set, whichever thread drew
			// it.
			ASSERT_TRUE(Seen.insert(ID).second) << "repeated " << ID;
		}
	}
	EXPECT_TRUE(FDelegateHandle(FDelegateHandle::GenerateNewHandle).IsValid());
}
