/*
 * Turns strings into small integer indices, so that names can be compared without reading their
 * characters. FNameTable stores each distinct name once, ignoring the case of A to Z, and an FName
 * holds the index of its entry. Construction hashes the text and searches or extends the table
 * under a mutex; reading the characters back is an index into the chunks without a lock. Index 0
 * is "None", which also stands for null, empty and not-found names.
 */
#include "UObject/NameTypes.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace
{
	// Entries live in fixed chunks that never move, so a name's characters can be read without the lock.
	constexpr int32 ChunkShift = 14;
	// 1 << 14 is 16384 entries a chunk, so 1024 chunks hold 16777216 names.
	constexpr int32 ChunkSize = 1 << ChunkShift;
	constexpr int32 MaxChunks = 1024;

	class FNameTable
	{
	public:
		static FNameTable& Get()
		{
			// Never destroyed: names are used by static destructors of other modules.
			static FNameTable* Table = new FNameTable();
			return *Table;
		}

		int32 FindOrAdd(const TCHAR* Chars, int32 Length, EFindName FindType)
		{
			if (Length == 0)
			{
				return 0;
			}
			// Lookups of names already in the table allocate nothing: the hash folds A to Z itself and
			// candidates are compared in place.
			const uint32 Hash = HashIgnoringCase(Chars, Length);
			std::lock_guard<std::mutex> Lock(Mutex);
			auto Range = Indices.equal_range(Hash);
			for (auto It = Range.first; It != Range.second; ++It)
			{
				const TCHAR* Existing = GetChars(It->second);
				// The second test rejects longer names: looking for "Foo", the entry "Foobar"
				// matches on three characters but has 'b' where the terminator should be.
				if (FCString::Strnicmp(Existing, Chars, SIZE_T(Length)) == 0 && Existing[Length] == 0)
				{
					return It->second;
				}
			}
			if (FindType == FNAME_Find)
			{
				return 0;
			}
			// The spelling that arrives first is the one kept: after "Foo", a request for "foo"
			// returns the same index and reads back as "Foo".
			const int32 Index = AddEntry(Chars, Length);
			Indices.emplace(Hash, Index);
			return Index;
		}

		const TCHAR* GetChars(int32 Index) const
		{
			// The high bits pick the chunk and the low 14 bits the slot: index 16385 is chunk 1,
			// slot 1.
			return Chunks[Index >> ChunkShift][Index & (ChunkSize - 1)];
		}

	private:
		FNameTable()
		{
			// Must be the first entry, because index 0 is returned elsewhere to mean None.
			const int32 NoneIndex = AddEntry(TEXT("None"), 4);
			Indices.emplace(HashIgnoringCase(TEXT("None"), 4), NoneIndex);
		}

		static uint32 HashIgnoringCase(const TCHAR* Chars, int32 Length)
		{
			uint32 Hash = 2166136261u;
			for (int32 Index = 0; Index < Length; ++Index)
			{
				// Folding before mixing gives "Foo" and "foo" the same hash, which the search in
				// FindOrAdd depends on.
				Hash = (Hash ^ FCString::ToLowerAscii(Chars[Index])) * 16777619u;
			}
			return Hash;
		}

		int32 AddEntry(const TCHAR* Chars, int32 Length)
		{
			// A relaxed load is enough, as Count changes only under Mutex or in the constructor.
			const int32 Index = Count.load(std::memory_order_relaxed);
			const int32 Chunk = Index >> ChunkShift;
			checkf(Chunk < MaxChunks, TEXT("The name table is full"));
			if (Chunks[Chunk] == nullptr)
			{
				Chunks[Chunk] = new const TCHAR*[ChunkSize]();
			}
			// Never freed, so pointers from GetPlainNameString stay valid for the life of the
			// process.
			TCHAR* Copy = new TCHAR[Length + 1];
			FMemory::Memcpy(Copy, Chars, sizeof(TCHAR) * Length);
			Copy[Length] = 0;
			Chunks[Chunk][Index & (ChunkSize - 1)] = Copy;
			Count.store(Index + 1, std::memory_order_release);
			return Index;
		}

		std::mutex Mutex;
		std::unordered_multimap<uint32, int32> Indices;
		const TCHAR** Chunks[MaxChunks] = {};
		std::atomic<int32> Count{0};
	};
}

FName::FName(const TCHAR* Name, EFindName FindType)
	: ComparisonIndex(Name ? FNameTable::Get().FindOrAdd(Name, FCString::Strlen(Name), FindType) : 0)
{
}

FName::FName(const ANSICHAR* Name, EFindName FindType)
	: FName(FString(Name), FindType)
{
}

FName::FName(const FString& Name, EFindName FindType)
	: ComparisonIndex(FNameTable::Get().FindOrAdd(*Name, Name.Len(), FindType))
{
}

FString FName::ToString() const
{
	return FString(GetPlainNameString());
}

void FName::AppendString(FString& Out) const
{
	Out += GetPlainNameString();
}

const TCHAR* FName::GetPlainNameString() const
{
	return FNameTable::Get().GetChars(ComparisonIndex);
}

// Orders by spelling, ignoring case, whereas the indices follow the order in which names were
// first added.
bool FName::LexicalLess(FName Other) const
{
	return FCString::Stricmp(GetPlainNameString(), Other.GetPlainNameString()) < 0;
}
